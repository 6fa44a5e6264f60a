#pragma once

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "shell/views/BaseView.h"

namespace tb {
class Button;
class Component;
class Image;
class RectTransform;
class UiSprite;
}  // namespace tb
class UiParticles;

// The overlay over every running toy: the home button, the settings button with its fold-out
// switches, and the calm meter. Toys feed the meter through the observer topic "OnStressOut"
// without knowing the overlay; each accepted feed (at most one per 0.05 s) adds a little, and
// 0.5 s after the last one the meter starts to drain by a little every frame. The meter shows
// only for toys whose launch button says they feed it.
class PlayView : public BaseView {
public:
    static constexpr const char* OnStressOut = "OnStressOut";

    // Set in the template.
    tb::Ref<tb::Button> btn_Home;
    tb::Ref<tb::Button> btn_Setting;
    tb::Ref<tb::Button> btn_Sound;
    tb::Ref<tb::Button> btn_Vibration;
    tb::Ref<tb::Image> _iconSound;
    tb::Ref<tb::Image> _iconVibration;
    std::shared_ptr<tb::UiSprite> _sprite_Sound_On, _sprite_Sound_Off;
    std::shared_ptr<tb::UiSprite> _sprite_Vibration_On, _sprite_Vibration_Off;
    tb::Ref<tb::RectTransform> _rectList;
    tb::Ref<tb::Image> _imgStressOut;
    tb::Ref<tb::Image> _imgIcon;
    tb::Ref<tb::RectTransform> _rectIcon;
    tb::Ref<tb::RectTransform> _rectStressOut;
    tb::Ref<UiParticles> _parEffect;
    std::shared_ptr<tb::UiSprite> _sprAngry, _sprSad, _sprSmile, _sprFun, _sprLaugh, _sprRelax;
    tb::Vector2 _anchorPosLeft;
    tb::Vector2 _anchorPosRight;
    tb::Color _colorLeft;
    tb::Color _colorMiddle;
    tb::Color _colorRight;
    float _addStressOut = 0.025f;
    float _stressOut = 0.0001f;

    float _timeAdd = -1;
    bool _isStressOut = false;
    int number = 0;

    // The list's size when open and when closed.
    static constexpr tb::Vector2 kListOpen{135.4701f, 412.0f};
    static constexpr tb::Vector2 kListClosed{135.4701f, 0.0f};
    // Where the meter's holder rests out of sight, and where it slides to.
    static constexpr float kMeterHiddenY = 300;
    static constexpr float kMeterShownY = -158;

    // The meter's value: the bar's fill amount. Writing runs the meter update.
    float ValueStress() const;
    void SetValueStress(float value);

    void OnChangeSpriteIcon(const std::shared_ptr<tb::UiSprite>& _spr);
    void OnStressOutFunc(tb::Component* data);
    void OnStressOutFalse();
    void OnClickSetting();
    // The home button: leaves the toy for the home menu.
    void OnClickHome();

    void Start() override;
    void Update() override;
    void On_Setup(const ParamView* param) override;
    void On_Show(std::any data) override;
    void On_Hide() override;

    bool IsShowingList() const { return _isShowing; }
    void DumpFields(nlohmann::json& out) const override;

private:
    void ShowIcons();
    // Steps 3 to 5 of leaving, once the interstitial (if any) has closed.
    void GoHome();

    bool _isShowing = false;
};
