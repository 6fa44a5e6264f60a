/*
 * Turns a tap into a flying plate: Update casts a ray from the pointer into the scene, and Throw
 * spawns a plate, pushes it towards the hit point and sets its removal. Throw returns the object
 * that holds the whole throw, so destroying it early leaves nothing behind.
 */
#include "toys/Game_26/DragPlate.h"

#include <nlohmann/json.hpp>

#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace Game_26 {

void DragPlate::Update() {
    if (!tb::Input::PointerDown() || tb::Input::IsPointerOverUI() || !mainCamera) return;
    tb::RaycastHit hit;
    if (!tb::Physics::RaycastFromScreen(*mainCamera, tb::Input::PointerPosition(), rangeCheck, hit,
                                        layerCheck))
        return;
    Throw(hit.point);
}

tb::SceneObject* DragPlate::Throw(tb::Vector3 target) {
    const bool breakable = tb::Random::Range(0, 2) == 1;
    const std::vector<tb::Prefab>& from = breakable ? lstPlatesShredd : lstPlates;
    if (from.empty()) return nullptr;
    // The draw leaves out its upper bound, so two plain plates give index 0 or 1.
    const tb::Prefab& pick = from[static_cast<size_t>(tb::Random::Range(0, static_cast<int>(from.size())))];
    const tb::Quaternion turn = tb::Random::RotationUniform();
    tb::SceneObject* root = nullptr;
    tb::SceneObject* plate = nullptr;
    if (breakable) {
        root = tb::SceneObject::Create("Parent");
        plate = pick.Instantiate(posStart, turn, &root->GetTransform());
    } else {
        plate = pick.Instantiate(posStart, turn, nullptr);
        root = plate;
    }
    if (!plate) {
        // The timed removal is set only further down, so after a failed spawn the empty parent has
        // to go here.
        if (root) tb::Destroy(root);
        return nullptr;
    }
    ++throws_;
    if (auto* body = plate->GetComponent<tb::Rigidbody>())
        body->AddForce((target - posStart) * speed, tb::ForceMode::Impulse);
    tb::Destroy(root, kLifetime);
    return root;
}

void DragPlate::DumpFields(nlohmann::json& out) const {
    out["throws"] = throws_;
}

}  // namespace Game_26
