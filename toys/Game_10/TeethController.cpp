/*
 * Runs the treatment cases in turn. Start collects them from the children into slots; OnClickNext
 * shrinks the button and then calls SetupCase, Update drives the current case until it reports
 * completion, and FinishCase puts it away, sends the camera home and brings the button back
 * through ShowNextButton. numberCase is the slot to play next or now, while currentSlot_ is -1
 * whenever no case is running. The tween callbacks carry the sequence on, so killing one early
 * would stall it.
 */
#include "toys/Game_10/TeethController.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_10/ICaseBase.h"
#include "toys/Game_10/ToolBase.h"
#include "toys/kit/ToyServices.h"
#include "toys/kit/Weak.h"

namespace Game_10 {

namespace {

// ICaseBase is not a Component, so this casts across to the other base; a component that is no
// case, or a null one, gives null.
ICaseBase* AsCase(tb::Component* c) {
    return dynamic_cast<ICaseBase*>(c);
}

}  // namespace

// Numbers count from 0, as slots do: 0 and 1 share the default tool, 2 and 3 have their own.
ToolType TeethController::ToolOfCase(int number) {
    switch (number) {
        case 2:
            return ToolType::Tool_Xi;
        case 3:
            return ToolType::Tool_Khoan;
        default:
            return ToolType::Tool_Mai;
    }
}

void TeethController::Start() {
    // Child order decides the slots. The count runs on past the array, so a fifth case is logged
    // rather than stored.
    size_t slot = 0;
    for (tb::Transform* child : GetTransform().Children()) {
        for (const auto& component : child->Owner().Components()) {
            if (!AsCase(component.get())) continue;
            if (slot < _caseBaseObj.size()) {
                _caseBaseObj[slot] = tb::Ref<tb::Component>(component.get());
            } else {
                tb::LogError("TeethController: more than ", kCaseCount, " cases; ", child->Owner().Name(),
                             " is left out");
            }
            ++slot;
            // One case per child: a second case component on the same object is not looked at.
            break;
        }
    }
    if (slot < _caseBaseObj.size()) {
        tb::LogError("TeethController: ", slot, " of ", kCaseCount,
                     " cases found; the empty slots are skipped");
    }
    if (!_mainCamera) _mainCamera = tb::Camera::Main();
    if (tb::Camera* camera = _mainCamera.Get()) _tranCamera = &camera->GetTransform();
}

ICaseBase* TeethController::CaseAt(int slot) const {
    if (slot < 0 || slot >= kCaseCount) return nullptr;
    return AsCase(_caseBaseObj[static_cast<size_t>(slot)].Get());
}

// The case is updated before it is asked, so it can finish in the same frame as its last bit of
// work.
void TeethController::Update() {
    ICaseBase* current = AsCase(_currentBase.Get());
    if (!current) return;
    current->OnUpdate();
    if (current->OnComplete()) FinishCase();
}

void TeethController::OnClickNext() {
    if (!canNext) return;
    // Closed for the length of the shrink, so a second press cannot start the case twice.
    canNext = false;
    tb::Transform* button = _tranBtnNext.Get();
    if (!button) {
        canNext = true;
        SetupCase();
        return;
    }
    tb::Tweens::Kill(button);
    tb::Tweens::LocalRotate(*button, button->LocalEulerAngles() + tb::Vector3(0, 0, 360), kButtonSeconds,
                            tb::RotateMode::FastBeyond360);
    tb::Tweens::Scale(*button, 0.0f, kButtonSeconds).OnComplete(toykit::Weak(this, [](TeethController& c) {
        // canNext stays true while the case runs; CurrentCase is what tells whether one is being
        // played.
        c.canNext = true;
        if (tb::Transform* b = c._tranBtnNext.Get()) b->Owner().SetActive(false);
        c.SetupCase();
    }));
}

void TeethController::SetupCase() {
    // A slot the scene left empty is passed over, so the cycle goes on with the cases there are.
    int slot = numberCase;
    // With slot 2 empty and numberCase at 2, one try moves on to slot 3. With all four empty the
    // search wraps back to where it began and CaseAt still gives null.
    for (int tries = 0; tries < kCaseCount && !CaseAt(slot); ++tries) slot = (slot + 1) % kCaseCount;
    ICaseBase* next = CaseAt(slot);
    if (!next) {
        tb::LogError("TeethController: no treatment case to start");
        ShowNextButton();
        return;
    }
    // The slot found is written back, so the tool and the later step to the next case follow the
    // case really played.
    numberCase = slot;
    if (tb::Component* previous = _currentBase.Get()) previous->Owner().SetActive(false);
    tb::Component* component = _caseBaseObj[static_cast<size_t>(slot)].Get();
    component->Owner().SetActive(true);
    _currentBase = tb::Ref<tb::Component>(component);
    currentSlot_ = slot;
    next->OnSetup({.typeSelect = ToolOfCase(numberCase), .cameraTrans = _tranCamera});
}

// Called from Update with a live current case, which is why neither pointer is checked. The case
// is hidden before OnReset puts its pieces back, and _currentBase is cleared so that Update leaves
// it alone while the camera returns.
void TeethController::FinishCase() {
    tb::Component* component = _currentBase.Get();
    ICaseBase* current = AsCase(component);
    component->Owner().SetActive(false);
    current->OnReset();
    _currentBase.Reset();
    currentSlot_ = -1;
    ++casesFinished_;
    if (ToolBase* tools = ToolBase::Instance()) tools->OnComplete();
    tb::Transform* camera = _tranCamera.Get();
    auto arrived = toykit::Weak(this, [](TeethController& c) {
        // The cycle advances only once the camera is home: 0, 1, 2, 3, then 0 again.
        c.numberCase = c.numberCase >= kCaseCount - 1 ? 0 : c.numberCase + 1;
        if (tb::ParticleSystem* burst = c._parEffect.Get()) burst->Play();
        if (toykit::ToyServices::IsSoundOn()) {
            if (tb::AudioSource* source = c.audioSource.Get(); source && c.clipFinish)
                source->PlayOneShot(c.clipFinish);
        }
        c.ShowNextButton();
    });
    if (!camera) {
        arrived();
        return;
    }
    tb::Tweens::Kill(camera);
    tb::Tweens::Rotate(*camera, tb::Vector3::zero(), kReturnSeconds);
    // The turn and the move take equal time, and the end of the move stands for both.
    tb::Tweens::Move(*camera, defaultPosCamera, kReturnSeconds).OnComplete(arrived);
}

void TeethController::ShowNextButton() {
    // Presses are refused until the button has grown to full size; with no button there is nothing
    // to wait for.
    canNext = false;
    tb::Transform* button = _tranBtnNext.Get();
    if (!button) {
        canNext = true;
        return;
    }
    button->Owner().SetActive(true);
    tb::Tweens::Kill(button);
    // A full 360 on top of the present angle ends the spin facing the way it began.
    tb::Tweens::LocalRotate(*button, button->LocalEulerAngles() + tb::Vector3(0, 0, 360), kButtonSeconds,
                            tb::RotateMode::FastBeyond360);
    tb::Tweens::Scale(*button, 1.0f, kButtonSeconds).OnComplete(toykit::Weak(this, [](TeethController& c) {
        c.canNext = true;
    }));
}

void TeethController::DumpFields(nlohmann::json& out) const {
    out["numberCase"] = numberCase;
    out["currentCase"] = currentSlot_;
    out["canNext"] = canNext;
    out["casesFinished"] = casesFinished_;
}

}  // namespace Game_10
