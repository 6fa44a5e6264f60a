#pragma once

#include <memory>

#include "core/data/PlayerInfo.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "shell/views/BaseView.h"

namespace tb {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Scrollbar;
class UiSprite;
}  // namespace tb

// The home menu: the scrolling list of toy buttons under the title, the settings button with its
// fold-out list of the sound and vibration switches, and a scroll bar that slides in while the
// list moves and out again 1.5 s after it stops. On its second showing of an even session it
// offers the rate dialog until the player has rated.
class StartView : public BaseView {
public:
    // Set in the template.
    tb::Ref<tb::Button> btn_Setting;
    tb::Ref<tb::Button> btn_Sound;
    tb::Ref<tb::Button> btn_Vibration;
    tb::Ref<tb::Image> _iconSound;
    tb::Ref<tb::Image> _iconVibration;
    std::shared_ptr<tb::UiSprite> _sprite_Sound_On, _sprite_Sound_Off;
    std::shared_ptr<tb::UiSprite> _sprite_Vibration_On, _sprite_Vibration_Off;
    tb::Ref<tb::RectTransform> _rectList;
    tb::Ref<tb::ScrollRect> scrollRect;
    tb::Ref<tb::RectTransform> _rectScroll;
    tb::Ref<tb::Scrollbar> _scrollbar;

    std::shared_ptr<PlayerInfo> playerInfo;
    int number = 0;
    int numberShow = 1;
    bool isShow = false;
    float timeShow = 0;

    // The list's sizes when open and when closed.
    static constexpr tb::Vector2 kListOpen{104.3003f, 412.0f};
    static constexpr tb::Vector2 kListClosed{135.4701f, 0.0f};
    // The scroll bar holder's x when hidden off the edge and when shown.
    static constexpr float kScrollHiddenX = 120;
    static constexpr float kScrollShownX = 0;

    void Start() override;
    void Update() override;

    void On_Setup(const ParamView* param) override;
    void On_Show(std::any data) override;
    void On_Hide() override;

    void OnClickSetting();
    void OnValueChangeScrollBar(float value);
    void OnValueChange(tb::Vector2 value);

    bool IsShowingList() const { return _isShowing; }
    void DumpFields(nlohmann::json& out) const override;

private:
    void ShowIcons();
    void SlideScrollBar(float x);

    bool _isShowing = false;
};
