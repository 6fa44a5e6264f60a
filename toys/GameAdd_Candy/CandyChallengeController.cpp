/*
 * Runs the candy challenge from one level to the next. A level is instantiated from a template,
 * its box opens and calls back, and once play is on each frame's pointer input goes to the needle.
 * Outcomes arrive through two class-wide callbacks; the first one brings up a button, whose click
 * slides the candy away before the following level is built.
 */
#include "toys/GameAdd_Candy/CandyChallengeController.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "toys/GameAdd_Candy/BoxCandy.h"
#include "toys/GameAdd_Candy/Needle.h"
#include "toys/kit/TipPainter.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"
#include "toys/kit/ui/ToyUi.h"

namespace GameAdd_Candy {

namespace {

constexpr float kButtonSeconds = 0.25f;

void HideButton(tb::Button* button) {
    if (!button) return;
    // A growth still running would go on enlarging the button and then enable it.
    tb::Tweens::Kill(&button->GetTransform());
    button->GetTransform().SetLocalScale(tb::Vector3::zero());
    button->SetInteractable(false);
}

}  // namespace

void CandyChallengeController::Awake() {
    current_.Set(this);
}

void CandyChallengeController::OnDestroy() {
    current_.Clear(this);
    // The handlers belong to the class and outlive the scene: leave none pointing at it.
    if (OnLevelComplete == BoundCallback<>(this, &CandyChallengeController::Func_OnLevelComplete))
        OnLevelComplete = {};
    // Compared first, so a handler that another controller has bound since is left in place.
    if (OnLevelFail == BoundCallback<>(this, &CandyChallengeController::Func_OnLevelFail)) OnLevelFail = {};
}

void CandyChallengeController::Start() {
    toykit::ToyUi::OnClick(_btn_Next.Get(), this, &CandyChallengeController::OnClickNext);
    toykit::ToyUi::OnClick(_btn_Reset.Get(), this, &CandyChallengeController::OnClickReset);
    HideButton(_btn_Next.Get());
    HideButton(_btn_Reset.Get());
    OnLevelFail = BoundCallback<>(this, &CandyChallengeController::Func_OnLevelFail);
    OnLevelComplete = BoundCallback<>(this, &CandyChallengeController::Func_OnLevelComplete);
    // Found before the first level starts, since OnLevelStart hands the level's canvas to it.
    if (tb::SceneObject* needle = _obj_needle.Get()) _needleController = needle->GetComponent<Needle>();
    OnLevelStart(-1);
}

void CandyChallengeController::OnLevelStart(int number) {
    if (_templates.empty()) {
        tb::LogOnce("GameAdd_Candy.NoTemplates", tb::LogLevel::Error,
                    "GameAdd_Candy: no candy templates in the scene; no level starts");
        return;
    }
    if (number == -1) _numberPreviousLevel = tb::Random::Range(0, static_cast<int>(_templates.size()));
    // An index outside the list falls back to the first template.
    if (_numberPreviousLevel < 0 || _numberPreviousLevel >= static_cast<int>(_templates.size()))
        _numberPreviousLevel = 0;
    const tb::Prefab& level = _templates[static_cast<size_t>(_numberPreviousLevel)];
    tb::SceneObject* candy = level ? level.Instantiate() : nullptr;
    if (!candy) {
        tb::LogOnce("GameAdd_Candy.EmptyTemplate", tb::LogLevel::Error,
                    "GameAdd_Candy: a candy template made nothing; no level starts");
        return;
    }
    _currentCandy = candy;
    ++levelsStarted_;
    BoxCandy* box = candy->GetComponent<BoxCandy>();
    if (Needle* needle = _needleController.Get()) {
        needle->ClearPieces();
        // Each box brings its own scratch canvas; without this the needle would keep the previous
        // level's.
        if (box && needle->p3DHitNearby) needle->p3DHitNearby->canvas = box->scratches;
    }
    if (!box) {
        tb::LogOnce("GameAdd_Candy.NoBox", tb::LogLevel::Error,
                    "GameAdd_Candy: a candy template has no BoxCandy");
        // With no box there is no opening to wait for.
        isPlaying = true;
        return;
    }
    // Called when the box has opened, about a second later; the controller may be gone by then, so
    // the callback does not capture it directly.
    box->OnInit(toykit::Weak(this, [](CandyChallengeController& c) { c.isPlaying = true; }));
}

void CandyChallengeController::Update() {
    if (isPlaying) OnMoveNeedle();
}

void CandyChallengeController::OnMoveNeedle() {
    Needle* needle = _needleController.Get();
    if (!needle) return;
    // A press on the buttons or the overlay is not a scratch.
    if (tb::Input::PointerDown()) {
        // Decided once at the press and kept until the release: a drag that began on a button
        // stays ignored after it slides onto the candy, and one that began on the candy goes on
        // over a button.
        pressOverUi_ = tb::Input::IsPointerOverUI();
        if (!pressOverUi_) needle->OnTouch();
    } else if (tb::Input::PointerUp()) {
        if (!pressOverUi_) needle->OnHide();
        pressOverUi_ = false;
    } else if (tb::Input::PointerHeld() && !pressOverUi_) {
        needle->OnMove();
    }
}

void CandyChallengeController::ShowButton(tb::Button* button) {
    if (!button) return;
    // The button may be destroyed while it grows, so the callback holds a reference it can test.
    // Clicks are accepted only at full size.
    tb::Ref<tb::Button> ref(button);
    tb::Tweens::Scale(button->GetTransform(), 1.0f, kButtonSeconds).OnComplete([ref] {
        if (tb::Button* b = ref.Get()) b->SetInteractable(true);
    });
}

void CandyChallengeController::Func_OnLevelComplete() {
    // A level's first outcome is final: a shape that cracked is not freed afterwards.
    if (isComplete || isFail) return;
    isComplete = true;
    ShowButton(_btn_Next.Get());
}

void CandyChallengeController::Func_OnLevelFail() {
    if (isFail || isComplete) return;
    isFail = true;
    ShowButton(_btn_Reset.Get());
}

void CandyChallengeController::OnResetButton() {
    HideButton(_btn_Next.Get());
    HideButton(_btn_Reset.Get());
    isFail = false;
    isComplete = false;
}

void CandyChallengeController::LeaveLevel(int next) {
    // Disables the buttons at once, so a second click cannot start another departure during the
    // slide.
    OnResetButton();
    if (Needle* needle = _needleController.Get()) needle->ClearPieces();
    tb::SceneObject* candy = _currentCandy.Get();
    if (!candy) {
        OnLevelStart(next);
        return;
    }
    tb::Ref<tb::SceneObject> old(candy);
    // From here IsCurrentLevel is false for the candy sliding away, so a late completion from it
    // is ignored.
    _currentCandy = nullptr;
    tb::Tweens::MoveX(candy->GetTransform(), -10.0f, 0.5f)
        .OnComplete(toykit::Weak(this, [old, next](CandyChallengeController& c) {
            if (tb::SceneObject* o = old.Get()) tb::Destroy(o);
            c.OnLevelStart(next);
        }));
}

void CandyChallengeController::OnClickNext() {
    // A fresh draw, so the same candy may come again.
    LeaveLevel(-1);
}

void CandyChallengeController::OnClickReset() {
    // OnLevelStart tests only for -1 and otherwise keeps the stored index, so the same template is
    // built again.
    LeaveLevel(_numberPreviousLevel);
}

void CandyChallengeController::PlayAudioBreak() {
    toykit::ToyFeedback::PlayOneShot(_audioSource.Get(), _audioCrack);
}

void CandyChallengeController::DumpFields(nlohmann::json& out) const {
    out["isPlaying"] = isPlaying;
    out["level"] = _numberPreviousLevel;
    out["isFail"] = isFail;
    out["isComplete"] = isComplete;
}

}  // namespace GameAdd_Candy
