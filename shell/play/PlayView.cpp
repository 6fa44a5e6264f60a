/*
 * Runs the overlay over a toy: the calm meter, the settings list and the way home. Feeds arrive
 * through the observer and raise the meter, while Update lowers it; both go through
 * SetValueStress, which works out bar, colour, icon position and face from one number. That number
 * has no field of its own: it is the bar's fill amount, read back by ValueStress. On_Setup resets
 * what the last toy left behind before On_Show slides the meter in. Leaving runs from OnClickHome,
 * through an interstitial when one is offered, to GoHome, which hands over to the loading manager.
 */
#include "shell/play/PlayView.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/pattern/Observer.h"
#include "core/settings/GameSettingMgr.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "services/ads/AdsControl.h"
#include "services/analytics/AnalyticsMgr.h"
#include "shell/common/SettingsList.h"
#include "shell/common/UiParticles.h"
#include "shell/loading/LoadingSceneMgr.h"
#include "shell/views/ViewMgr.h"

namespace {

constexpr float kFeedGap = 0.05f;
constexpr float kFeedHold = 0.5f;
constexpr float kBarDuration = 0.05f;
constexpr float kMeterSlide = 0.25f;
constexpr float kFullSettlesAt = 0.97f;
constexpr int kHomeBuildIndex = 1;
constexpr const char* kStressOutFalse = "OnStressOutFalse";

}  // namespace

void PlayView::Start() {
    if (btn_Home) btn_Home->onClick.AddListener(this, [this] { OnClickHome(); });
    SettingsList::WireSwitches(*this, btn_Sound.Get(), btn_Vibration.Get(), [this] { ShowIcons(); });
    if (btn_Setting) btn_Setting->onClick.AddListener(this, [this] { OnClickSetting(); });
    // The overlay lives for the whole run, so it never leaves the topic.
    Observer::Instance().AddObserver(kOnStressOut, this, &PlayView::OnStressOutFunc);
}

void PlayView::ShowIcons() {
    SettingsList::ShowSwitchIcons(
        {btn_Sound.Get(), _iconSound.Get(), _sprite_Sound_On, _sprite_Sound_Off},
        {btn_Vibration.Get(), _iconVibration.Get(), _sprite_Vibration_On, _sprite_Vibration_Off});
}

float PlayView::ValueStress() const {
    return _imgStressOut ? _imgStressOut->FillAmount() : 0.0f;
}

void PlayView::SetValueStress(float value) {
    tb::Image* bar = _imgStressOut.Get();
    if (!bar) return;
    // A fill tween still running would go on writing its old target over the new one.
    tb::Tweens::Kill(bar);
    if (_imgIcon) tb::Tweens::Kill(_imgIcon.Get());
    if (_rectIcon) tb::Tweens::Kill(_rectIcon.Get());
    // Until this tween ends, ValueStress reads a part-way amount, so the next feed or drain builds
    // on what is drawn and not on the last target.
    tb::Tweens::FillAmount(*bar, value, kBarDuration);

    // Draining an empty meter gives a value just below 0; the clamp keeps the icon from sliding
    // past its left end.
    const float c = tb::Mathf::Clamp01(value);
    if (_rectIcon) _rectIcon->SetAnchoredPosition(_anchorPosLeft + (_anchorPosRight - _anchorPosLeft) * c);

    // The colour runs from _colorRight at 0 through _colorMiddle at 0.5 to _colorLeft at 1, while
    // the icon travels from left to right. At 0.75, t is 0.5, halfway between _colorMiddle and
    // _colorLeft. Both branches give _colorMiddle at 0.5, so the colour does not jump there.
    if (value > 0.5f) {
        const float t = tb::Mathf::Clamp01((value - 0.5f) * 2.0f);
        bar->SetColor(_colorMiddle + (_colorLeft - _colorMiddle) * t);
    } else {
        const float t = tb::Mathf::Clamp01(2.0f * value);
        bar->SetColor(_colorRight + (_colorMiddle - _colorRight) * t);
    }

    // The limits are tested in rising order and belong to the next face up: 0.3 gives _sprSmile
    // and 0.9 gives _sprRelax.
    if (value < 0.1f) {
        OnChangeSpriteIcon(_sprAngry);
    } else if (value < 0.3f) {
        OnChangeSpriteIcon(_sprSad);
    } else if (value < 0.5f) {
        OnChangeSpriteIcon(_sprSmile);
    } else if (value < 0.7f) {
        OnChangeSpriteIcon(_sprFun);
    } else if (value < 0.9f) {
        OnChangeSpriteIcon(_sprLaugh);
    } else {
        OnChangeSpriteIcon(_sprRelax);
    }

    // A full meter settles just below full, with the relaxed face, so the next feed moves it.
    if (value >= 1.0f) SetValueStress(kFullSettlesAt);
}

void PlayView::OnChangeSpriteIcon(const std::shared_ptr<tb::UiSprite>& _spr) {
    if (!_imgIcon) return;
    // Compared before the sprite is set, so the effect plays on a change of face and not on each
    // drain step that keeps the same one.
    if (_imgIcon->GetSprite() != _spr && _parEffect) _parEffect->Play();
    _imgIcon->SetSprite(_spr);
}

void PlayView::OnStressOutFunc(tb::Component*) {
    const float now = tb::Time::time();
    // After a feed accepted at 2.00, one at 2.03 is dropped and does not lengthen the hold either.
    // _timeAdd starts at -1, so a feed at time 0 is accepted.
    if (now < _timeAdd + kFeedGap) return;
    _timeAdd = now;
    SetValueStress(ValueStress() + _addStressOut);
    _isStressOut = true;
    // Dropping the pending call makes the hold count from the latest accepted feed: after feeds at
    // 1.0 and 1.3, draining starts at 1.8, not 1.5.
    CancelTimedCalls();
    CallLater(kStressOutFalse, kFeedHold, [this] { OnStressOutFalse(); });
}

void PlayView::OnStressOutFalse() {
    _isStressOut = false;
}

void PlayView::Update() {
    GameSettingMgr* settings = GameSettingMgr::Instance();
    if (settings && settings->IsContainStressOut && !_isStressOut) SetValueStress(ValueStress() - _stressOut);
}

void PlayView::On_Setup(const ParamView*) {
    // The home button hides the overlay without On_Hide, so a list left open (or still moving)
    // would otherwise unfold over the next toy.
    if (_rectList && btn_Sound && btn_Vibration) {
        SettingsList::CloseAtOnce(*_rectList, *btn_Sound, *btn_Vibration, kListClosed);
        // Cleared by hand in case the cut-off move never reports its end; left true, it would make
        // OnClickSetting ignore every press.
        _isShowing = false;
    }
    ShowIcons();
    if (_imgStressOut) {
        // Reset directly and not through SetValueStress, so the bar is empty at once instead of
        // shrinking over 0.05 s.
        tb::Tweens::Kill(_imgStressOut.Get());
        _imgStressOut->SetFillAmount(0);
        _imgStressOut->SetColor(_colorRight);
    }
    if (_rectIcon) _rectIcon->SetAnchoredPosition(_anchorPosLeft);
    OnChangeSpriteIcon(_sprAngry);
    if (tb::RectTransform* meter = _rectStressOut.Get()) {
        tb::Tweens::Kill(meter);
        meter->SetAnchoredPosition({meter->AnchoredPosition().x, kMeterHiddenY});
    }
}

void PlayView::On_Show(std::any) {
    // Counts how often the overlay was shown; from the second time on, OnClickHome offers an
    // interstitial whatever the session number.
    number += 1;
    GameSettingMgr* settings = GameSettingMgr::Instance();
    if (settings && settings->IsContainStressOut && _rectStressOut) {
        tb::Tweens::AnchorPosY(*_rectStressOut, kMeterShownY, kMeterSlide);
    }
}

void PlayView::On_Hide() {
    // Closes the list when it is open. Toggling it as a press would, as a first version did,
    // opened a closed list as the overlay went, so the next toy started with it unfolded.
    if (_rectList && _rectList->Owner().ActiveSelf()) OnClickSetting();
    CancelTimedCalls();
}

void PlayView::OnClickSetting() {
    if (_isShowing) return;
    if (!_rectList || !btn_Sound || !btn_Vibration) return;
    // True only while the list is moving, not while it stands open. It blocks presses until Toggle
    // reports the end of the move.
    _isShowing = true;
    SettingsList::Toggle(*_rectList, *btn_Sound, *btn_Vibration, {kListOpen, kListClosed},
                         [self = tb::Ref<PlayView>(this)] {
                             if (PlayView* view = self.Get()) view->_isShowing = false;
                         });
}

void PlayView::OnClickHome() {
    CancelTimedCalls();
    AdsControl* ads = AdsControl::Instance();
    if (ads) ads->Hide_Banner_OnGame();
    GameSettingMgr* settings = GameSettingMgr::Instance();
    // On the first toy in session 2 with IsRate() false, no ad is offered and the way home is
    // direct; in session 3 one is offered.
    const bool offerAd =
        number > 1 || (settings && (settings->NumberGameSession % 2 != 0 || settings->IsRate()));
    if (offerAd && ads) {
        ads->Show_Interstitial([self = tb::Ref<PlayView>(this)] {
            if (PlayView* view = self.Get()) view->GoHome();
        });
        // The interstitial's callback goes home, so falling through would leave the toy twice.
        return;
    }
    GoHome();
}

void PlayView::GoHome() {
    GameSettingMgr* settings = GameSettingMgr::Instance();
    if (settings) settings->ClearListernerOnSoundChange();
    if (ViewMgr* views = ViewMgr::Instance()) views->HideCurrentView();
    if (settings) {
        // Whole seconds since the toy's start, with halves going to the even neighbour: 12.5 is
        // reported as 12. Taken before the home load begins, so loading time is not counted.
        const float played = std::nearbyint(tb::Time::time() - settings->TimeStartLevel());
        if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) {
            analytics->Analytics_SendEvent_LevelTimePlay(settings->NameLevelPlay(), played);
        }
    }
    if (LoadingSceneMgr* loading = LoadingSceneMgr::Instance()) {
        // The start view is switched in from the callback, when the home scene is active and the
        // overlay still covers the screen. The callback captures nothing, so it does not depend on
        // this view still being there.
        loading->LoadSceneByIndex(kHomeBuildIndex, [] {
            if (ViewMgr* views = ViewMgr::Instance()) views->SwitchView(ViewIndex::StartView);
        });
    }
}

void PlayView::DumpFields(nlohmann::json& out) const {
    BaseView::DumpFields(out);
    out["valueStress"] = ValueStress();
    out["isStressOut"] = _isStressOut;
    out["number"] = number;
    out["isShowing"] = _isShowing;
}
