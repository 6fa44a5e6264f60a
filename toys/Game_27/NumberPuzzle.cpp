/*
 * Runs the wooden board: the constructor makes the labels "1" to "15", Start deals them to the
 * tiles, and Update turns a press into a drag. A press casts a ray and keeps the body it hits in
 * rigidActivities; while that is set, each frame's finger movement since posInput becomes the
 * tile's velocity, and physics does the rest. Tiles call PlayKnock from their collisions.
 */
#include "toys/Game_27/NumberPuzzle.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/WorldText.h"
#include "toys/kit/Deal.h"
#include "toys/kit/ToyFeedback.h"

namespace Game_27 {

using tb::Vector3;

NumberPuzzle::NumberPuzzle() {
    for (int i = 1; i <= 15; ++i) lstNumber.push_back(std::to_string(i));
}

void NumberPuzzle::Start() {
    if (!mainCamera) mainCamera = tb::Camera::Main();
    Deal();
}

void NumberPuzzle::Deal() {
    const tb::Transform* tiles = numberPuzzles.Get();
    if (!tiles) {
        tb::LogError("NumberPuzzle: no tiles to number");
        return;
    }
    // Each tile takes a label drawn from those left; the labels dealt leave the list.
    const std::vector<int> order = toykit::Deal::Order(static_cast<int>(lstNumber.size()));
    const int count = tiles->ChildCount();
    // With 17 tiles and 15 labels, 15 are dealt and the error is logged; with fewer tiles than
    // labels the rest stay in lstNumber.
    const int dealt = std::min(count, static_cast<int>(order.size()));
    if (count > dealt) {
        tb::LogError("NumberPuzzle: " + std::to_string(count) + " tiles for " + std::to_string(order.size()) +
                     " labels; the rest stay blank");
    }
    // Dealt labels are marked, not erased, because `order` holds places in the full list and an
    // erase would shift them.
    std::vector<bool> used(lstNumber.size(), false);
    for (int i = 0; i < dealt; ++i) {
        const size_t label = static_cast<size_t>(order[static_cast<size_t>(i)]);
        used[label] = true;
        tb::WorldText* text = tiles->GetChild(i)->GetComponentInChildren<tb::WorldText>(true);
        if (text) text->SetText(lstNumber[label]);
    }
    std::vector<std::string> left;
    for (size_t k = 0; k < lstNumber.size(); ++k)
        if (!used[k]) left.push_back(std::move(lstNumber[k]));
    lstNumber = std::move(left);
}

Vector3 NumberPuzzle::PointerWorld() const {
    const tb::Camera* camera = mainCamera.Get();
    if (!camera) return {};
    const Vector3 p = press_.Position();
    return camera->ScreenToWorldPoint({p.x, p.y, 0.0f});
}

// A tie goes to x. With speed 1.5, a movement of (0.2, 0, 0.1) gives (0.3, 0, 0): the smaller
// component is dropped so the tile keeps to its row.
Vector3 NumberPuzzle::DragVelocity(Vector3 m) const {
    if (std::abs(m.x) >= std::abs(m.z)) return {speed * m.x, speed * m.y, 0.0f};
    return {0.0f, speed * m.y, speed * m.z};
}

void NumberPuzzle::Update() {
    press_.Update();
    if (press_.Down()) {
        transActivities = nullptr;
        rigidActivities = nullptr;
        const tb::Camera* camera = mainCamera.Get();
        tb::RaycastHit hit;
        if (camera &&
            tb::Physics::RaycastFromScreen(*camera, press_.Position(), rangeCheck, hit, layerCheck)) {
            // Something on the tiles' layer without a body of its own is not a tile.
            if (tb::Rigidbody* body = hit.rigidbody.Get()) {
                transActivities = hit.transform;
                rigidActivities = body;
                // Measured from the press itself, or the first movement would be the jump from
                // where the last drag ended.
                posInput = PointerWorld();
            }
        }
    } else if (press_.Up()) {
        transActivities = nullptr;
        rigidActivities = nullptr;
    }
    // After a release there is no body, so the velocity is left alone and the tile coasts; a
    // finger held still sets it to zero.
    tb::Rigidbody* body = rigidActivities.Get();
    if (!press_.Held() || !body) return;
    const Vector3 now = PointerWorld();
    const Vector3 m = now - posInput;
    posInput = now;
    body->SetVelocity(DragVelocity(m));
}

void NumberPuzzle::OnDisable() {
    transActivities = nullptr;
    rigidActivities = nullptr;
}

void NumberPuzzle::PlayKnock() {
    // Two tiles meeting both report it, and a tile that hits two at once reports twice.
    const float now = tb::Time::fixedTime();
    // Collisions of one physics step share the same fixed time, so the exact comparison lets the
    // first through. The starting value of -1 keeps a knock at time 0 from being taken for a
    // repeat.
    if (now == lastKnockTime_) return;
    lastKnockTime_ = now;
    ++knocks_;
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioClip);
}

void NumberPuzzle::DumpFields(nlohmann::json& out) const {
    out["dragging"] = static_cast<bool>(rigidActivities);
    out["lstNumber"] = lstNumber;
    out["knocks"] = knocks_;
}

}  // namespace Game_27
