/*
 * Connects the home menu's buttons and scroll widgets to their handlers and moves the scroll bar
 * and the settings list with tweens. The scroll bar has no state of its own: its x position says
 * whether it is hidden, shown or in between, and Update and the scroll handlers decide from that
 * and from timeShow, the time of the last movement. On_Show counts the showings and may offer the
 * rate dialog, while On_Hide puts the scroll bar back for the next one.
 */
#include "shell/home/StartView.h"

#include <nlohmann/json.hpp>

#include "core/data/DataAPIController.h"
#include "core/settings/GameSettingMgr.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiTweens.h"
#include "shell/common/SettingsList.h"
#include "shell/dialogs/DialogManager.h"

namespace {
// The slide and the linger are in seconds; at or below the middle value, a scroll speed counts as
// standing still.
constexpr float kScrollSlide = 0.35f;
constexpr float kScrollStill = 0.01f;
constexpr float kScrollLinger = 1.5f;
}  // namespace

void StartView::Start() {
    SettingsList::WireSwitches(*this, btn_Sound.Get(), btn_Vibration.Get(), [this] { ShowIcons(); });
    if (btn_Setting) btn_Setting->onClick.AddListener(this, [this] { OnClickSetting(); });
    if (scrollRect) scrollRect->onValueChanged.AddListener(this, [this](tb::Vector2 v) { OnValueChange(v); });
    if (_scrollbar)
        _scrollbar->onValueChanged.AddListener(this, [this](float v) { OnValueChangeScrollBar(v); });
}

void StartView::ShowIcons() {
    SettingsList::ShowSwitchIcons(
        {btn_Sound.Get(), _iconSound.Get(), _sprite_Sound_On, _sprite_Sound_Off},
        {btn_Vibration.Get(), _iconVibration.Get(), _sprite_Vibration_On, _sprite_Vibration_Off});
}

void StartView::On_Setup(const ParamView*) {
    ShowIcons();
}

void StartView::On_Show(std::any) {
    if (DataAPIController* data = DataAPIController::Instance()) playerInfo = data->GetPlayerInfo();
    GameSettingMgr* settings = GameSettingMgr::Instance();
    const bool evenSession = settings && settings->NumberGameSession % 2 == 0;
    // The count goes up after this test, so it is 0 on the first showing and 1 on the second,
    // where it equals the default numberShow. Later showings are past it, so the offer comes at
    // most once.
    if (playerInfo && !playerInfo->israte && number == numberShow && evenSession) {
        if (DialogManager* dialogs = DialogManager::Instance()) dialogs->ShowDialog(DialogIndex::DialogRate);
    }
    isShow = true;
    number += 1;
}

void StartView::On_Hide() {
    isShow = false;
    if (tb::RectTransform* rect = _rectScroll.Get()) {
        // A slide still running would go on moving the bar after the line below has placed it.
        tb::Tweens::Kill(rect);
        rect->SetAnchoredPosition({kScrollHiddenX, rect->AnchoredPosition().y});
    }
}

void StartView::SlideScrollBar(float x) {
    if (tb::RectTransform* rect = _rectScroll.Get()) tb::Tweens::AnchorPosX(*rect, x, kScrollSlide);
}

void StartView::OnValueChange(tb::Vector2) {
    timeShow = tb::Time::time();
}

void StartView::OnValueChangeScrollBar(float) {
    timeShow = tb::Time::time();
    if (_rectScroll && _rectScroll->AnchoredPosition().x == kScrollHiddenX) SlideScrollBar(kScrollShownX);
}

void StartView::Update() {
    if (!scrollRect || !_rectScroll) return;
    const float speed = std::abs(scrollRect->Velocity().y);
    const float x = _rectScroll->AnchoredPosition().x;
    // Exact comparison works because slides and On_Hide end on these same constants. In the middle
    // of a slide x matches neither, so no second slide is started over the first.
    if (speed > kScrollStill && x == kScrollHiddenX) {
        timeShow = tb::Time::time();
        SlideScrollBar(kScrollShownX);
    } else if (speed <= kScrollStill && x == kScrollShownX && tb::Time::time() - timeShow > kScrollLinger) {
        SlideScrollBar(kScrollHiddenX);
    }
}

void StartView::OnClickSetting() {
    if (_isShowing) return;
    if (!_rectList || !btn_Sound || !btn_Vibration) return;
    _isShowing = true;
    // The list may outlive this view's interest in it, so the completion holds a Ref and checks it
    // before clearing the flag that lets the button answer again.
    SettingsList::Toggle(*_rectList, *btn_Sound, *btn_Vibration, {kListOpen, kListClosed},
                         [self = tb::Ref<StartView>(this)] {
                             if (StartView* view = self.Get()) view->_isShowing = false;
                         });
}

void StartView::DumpFields(nlohmann::json& out) const {
    BaseView::DumpFields(out);
    out["number"] = number;
    out["isShow"] = isShow;
    out["isShowing"] = _isShowing;
    out["listOpen"] = _rectList && _rectList->Owner().ActiveSelf();
}
