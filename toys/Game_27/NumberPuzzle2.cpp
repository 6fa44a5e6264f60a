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

void NumberPuzzle2::Start() {
    for (size_t i = 0; i < numberPuzzles.size(); ++i) {
        tb::Transform* tile = numberPuzzles[i].Get();
        if (auto* label = tile ? tile->Owner().GetComponentInChildren<tb::WorldText>() : nullptr) {
            label->SetText(std::to_string(i + 1));
        }
    }
}

void NumberPuzzle2::Update() {
    press_.Update();
    const tb::Camera* camera = _mainCamera.Get();
    if (!camera) return;
    tb::Vector3 screen = press_.Position();
    screen.z = 0.0f;
    const tb::Vector3 world = camera->ScreenToWorldPoint(screen);
    const tb::Vector2 point(world.x, world.y);
    if (press_.Down()) {
        tb::Collider2D* hit = tb::Physics2D::OverlapPoint(point);
        _rigid2D_Control = hit ? hit->AttachedRigidbody() : nullptr;
    } else if (press_.Up()) {
        _rigid2D_Control = nullptr;
    } else if (press_.Held()) {
        if (tb::Rigidbody2D* body = _rigid2D_Control.Get())
            body->SetVelocity((point - body->Position()) * _speedMove);
    }
}

void NumberPuzzle2::DumpFields(nlohmann::json& out) const {
    out["dragging"] = static_cast<bool>(_rigid2D_Control);
}

}  // namespace Game_27
