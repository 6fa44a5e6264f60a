#include "toys/Game_27/NumberPuzzle.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/WorldText.h"
#include "toys/kit/Deal.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"

namespace Game_27 {

using tb::Vector3;

void NumberPuzzle::Start() {
    lstNumber.clear();
    for (int n = 1; n <= 15; ++n) lstNumber.push_back(std::to_string(n));
    tb::Transform* tiles = numberPuzzles.Get();
    if (!tiles) return;
    // Each child takes a label drawn from those left, so every label is dealt once.
    const std::vector<int> order = toykit::Deal::Order(static_cast<int>(lstNumber.size()));
    std::vector<std::string> deck;
    for (int i : order) deck.push_back(lstNumber[static_cast<size_t>(i)]);
    lstNumber.clear();
    for (int i = 0; i < tiles->ChildCount(); ++i) {
        if (static_cast<size_t>(i) >= deck.size()) {
            tb::LogError("NumberPuzzle: ", tiles->ChildCount(), " tiles for ", deck.size(),
                         " labels; the rest stay unlabelled");
            break;
        }
        if (auto* label = tiles->GetChild(i)->Owner().GetComponentInChildren<tb::WorldText>()) {
            label->SetText(deck[static_cast<size_t>(i)]);
        }
    }
}

Vector3 NumberPuzzle::DragVelocity(Vector3 m, float speed) {
    if (std::fabs(m.x) >= std::fabs(m.z)) return {speed * m.x, speed * m.y, 0.0f};
    return {0.0f, speed * m.y, speed * m.z};
}

Vector3 NumberPuzzle::PointerWorld() const {
    const tb::Camera* camera = mainCamera.Get();
    if (!camera) return Vector3::zero();
    Vector3 screen = press_.Position();
    screen.z = 0.0f;
    return camera->ScreenToWorldPoint(screen);
}

void NumberPuzzle::Update() {
    press_.Update();
    if (press_.Down()) {
        tb::RaycastHit hit;
        if (toykit::PointerPick::At(mainCamera.Get(), press_.Position(), rangeCheck, layerCheck, hit)) {
            // A collider without a body is nothing to drag.
            if (auto* body = toykit::PointerPick::Component<tb::Rigidbody>(hit)) {
                transActivities = hit.transform;
                rigidActivities = body;
                posInput = PointerWorld();
            }
        }
    } else if (press_.Up()) {
        transActivities = nullptr;
        rigidActivities = nullptr;
    }
    if (press_.Held()) {
        if (tb::Rigidbody* body = rigidActivities.Get()) {
            const Vector3 now = PointerWorld();
            const Vector3 m = now - posInput;
            posInput = now;
            body->SetVelocity(DragVelocity(m, speed));
        }
    }
}

void NumberPuzzle::PlayClick() {
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioClip);
}

void NumberPuzzle::DumpFields(nlohmann::json& out) const {
    out["dragging"] = static_cast<bool>(transActivities);
    out["speed"] = speed;
}

}  // namespace Game_27
