#include "toys/Game_26/PlateDestroy.h"

#include <any>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "toys/Game_26/DragPlate.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/shatter/ShatterToolASMR.h"

namespace Game_26 {

void PlateDestroy::Awake() {
    RegisterMessage("PostSplit", [this](const std::any& arg) {
        const auto* pieces = std::any_cast<std::vector<tb::SceneObject*>>(&arg);
        if (!pieces) return;
        for (tb::SceneObject* piece : *pieces) {
            auto* body = piece->GetComponent<tb::Rigidbody>();
            if (!body) continue;
            // From each piece's own middle: the pieces share the plate's pivot.
            const auto* tool = piece->GetComponent<ShatterToolASMR>();
            const tb::Vector3 from = tool ? tool->Center() : piece->GetTransform().Position();
            const tb::Vector3 away = (from - impactPoint_).Normalized() + impactNormal_;
            body->AddForce(away.Normalized() * scatter, tb::ForceMode::VelocityChange);
            body->AddTorque(tb::Random::InsideUnitSphere() * 6.0f, tb::ForceMode::VelocityChange);
        }
    });
}

void PlateDestroy::OnCollisionEnter(const tb::Collision& collision) {
    if (isDone) return;
    const tb::SceneObject* other = collision.gameObject.Get();
    if (!other || !(other->CompareTag("Destroyer") || other->CompareTag("Pickup"))) return;
    isDone = true;
    if (DragPlate* thrower = DragPlate::Instance()) {
        tb::AudioSource* source = thrower->audioSource.Get();
        if (source) toykit::ToyFeedback::PlayOneShot(source, source->Clip());
    }
    // The planes go through the contact: through the other object's pivot, metres away, they
    // would miss the plate. Contacts come after the step, and a plate at full speed has gone some
    // way into what it met by then: one that breaks is set back out along the deepest contact,
    // or its pieces would be born inside the wall or the floor and pushed out through its back.
    if (collision.ContactCount() > 0) {
        tb::ContactPoint deepest = collision.GetContact(0);
        for (const tb::ContactPoint& c : collision.contacts)
            if (c.separation < deepest.separation) deepest = c;
        if (deepest.separation < 0.0f && GetComponent<ShatterToolASMR>()) {
            GetTransform().SetPosition(GetTransform().Position() - deepest.normal * deepest.separation);
            deepest.point -= deepest.normal * deepest.separation;
        }
        impactPoint_ = deepest.point;
        impactNormal_ = deepest.normal;
    } else {
        impactPoint_ = GetTransform().Position();
        impactNormal_ = tb::Vector3::zero();
    }
    Owner().SendMessage("Shatter", impactPoint_, tb::SendMessageOptions::DontRequireReceiver);
}

void PlateDestroy::DumpFields(nlohmann::json& out) const {
    out["isDone"] = isDone;
}

}  // namespace Game_26
