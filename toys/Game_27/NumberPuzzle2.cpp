/*
 * Numbers the flat board's tiles in list order and drags them in 2D. A press keeps the body under
 * the finger in _rigid2D_Control; on the frames after it, while held, Update sets that body's
 * velocity, and a release or disabling lets go of it.
 */
#include "toys/Game_27/NumberPuzzle2.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/WorldText.h"

namespace Game_27 {

using tb::Vector2;
using tb::Vector3;

void NumberPuzzle2::Start() {
    if (!_mainCamera) _mainCamera = tb::Camera::Main();
    int number = 1;
    for (const tb::Ref<tb::Transform>& tile : numberPuzzles) {
        // Counted before the check, so an empty entry uses up its number and the later tiles keep
        // theirs.
        const std::string label = std::to_string(number++);
        if (const tb::Transform* t = tile.Get())
            if (tb::WorldText* text = t->GetComponentInChildren<tb::WorldText>(true)) text->SetText(label);
    }
}

void NumberPuzzle2::Update() {
    press_.Update();
    const tb::Camera* camera = _mainCamera.Get();
    if (!camera) return;
    const Vector3 p = press_.Position();
    const Vector3 world = camera->ScreenToWorldPoint({p.x, p.y, 0.0f});
    const Vector2 point(world.x, world.y);
    if (press_.Down()) {
        _rigid2D_Control = nullptr;
        if (const tb::Collider2D* hit = tb::Physics2D::OverlapPoint(point))
            _rigid2D_Control = hit->AttachedRigidbody();
    } else if (press_.Up()) {
        _rigid2D_Control = nullptr;
    } else if (press_.Held()) {
        // Aims the tile's middle, not the spot pressed, at the finger: 0.5 units away at a
        // _speedMove of 10 gives a speed of 5, falling to 0 on arrival.
        if (tb::Rigidbody2D* body = _rigid2D_Control.Get())
            body->SetVelocity((point - body->Position()) * _speedMove);
    }
}

void NumberPuzzle2::OnDisable() {
    _rigid2D_Control = nullptr;
}

void NumberPuzzle2::DumpFields(nlohmann::json& out) const {
    out["dragging"] = static_cast<bool>(_rigid2D_Control);
}

}  // namespace Game_27
