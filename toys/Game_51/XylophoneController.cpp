#include "toys/Game_51/XylophoneController.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TransformTweens.h"
#include "toys/Game_51/Xylophone.h"
#include "toys/kit/Weak.h"

namespace Game_51 {

void XylophoneController::Update() {
    press_.Update();
    // Every point the finger passed through this frame, in order: a fast glissando still rings
    // each bar it crossed.
    for (const tb::Vector3& point : press_.Path()) Touch(point);
    if (press_.Up()) _currentSelect.Reset();
}

void XylophoneController::Touch(tb::Vector3 screenPoint) {
    tb::Camera* camera = mainCamera.Get();
    if (!camera) return;
    _rayCheck = camera->ScreenPointToRay(screenPoint);
    if (!tb::Physics::Raycast(_rayCheck, _rangeCheck, _rayHit, _layerCheck)) return;
    tb::Transform* hit = _rayHit.transform.Get();
    if (!hit) return;
    // Bars are told apart by name, so two bars of one name ring as one while the finger slides.
    if (tb::Transform* current = _currentSelect.Get();
        current && current->Owner().Name() == hit->Owner().Name())
        return;
    _currentSelect = hit;
    Xylophone* bar = hit->GetComponent<Xylophone>();
    if (!bar) {
        if (!loggedBarless_) {
            loggedBarless_ = true;
            tb::LogError("XylophoneController: \"", hit->Owner().Name(),
                         "\" is on the bars' layer but is no bar");
        }
        return;
    }
    bar->OnAction();
    if (tb::ParticleSystem* sparks = _parEffect.Get()) {
        // The sparks live in the world, so those of the last note stay on their bar.
        sparks->GetTransform().SetPosition(_rayHit.point);
        sparks->Emit({.position = _rayHit.point}, kSparks);
    }
}

void XylophoneController::OnChangeXyloPhone(tb::SceneObject* xylophone) {
    if (isChangeXyloPhone || !xylophone || xylophone == _xylophoneCurrent.Get()) return;
    isChangeXyloPhone = true;
    if (tb::SceneObject* leaving = _xylophoneCurrent.Get()) {
        tb::Ref<tb::Transform> h(&leaving->GetTransform());
        tb::Tweens::MoveZ(*h, kParkZ, _TimeSwitchXylophone).OnComplete([h] {
            if (!h) return;
            const tb::Vector3 p = h->Position();
            h->SetPosition({p.x, p.y, -kParkZ});
        });
    }
    tb::Tweens::MoveZ(xylophone->GetTransform(), 0.0f, _TimeSwitchXylophone)
        .OnComplete(toykit::Weak(this, [](XylophoneController& c) { c.isChangeXyloPhone = false; }));
    _xylophoneCurrent = xylophone;
}

void XylophoneController::DumpFields(nlohmann::json& out) const {
    out["current"] = _xylophoneCurrent ? _xylophoneCurrent->Name() : "";
    out["select"] = _currentSelect ? _currentSelect->Owner().Name() : "";
    out["changing"] = isChangeXyloPhone;
}

}  // namespace Game_51
