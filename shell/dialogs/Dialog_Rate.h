#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "shell/dialogs/BaseDialog.h"

namespace tb {
class Slider;
}
class UiParticles;

// Five stars on a slider. Four or five stars send the player to the store page, fewer to the
// feedback form; either way the dialog closes first and the rating is recorded.
class Dialog_Rate : public BaseDialog {
public:
    // Set in the template.
    tb::Ref<tb::Slider> _sliderStar;
    tb::Ref<UiParticles> uiParticles;
    float previousRate = 0;
    // The web link of the game's feedback form (a build setting).
    std::string _feedback_Link;

    void Awake() override;

    // The rate button: records the rating, then opens a link after the stars.
    void RateOnclick();
    // The close button: nothing is recorded, so a later run may offer the dialog again.
    void HideRate();
    // The slider: snaps to whole stars and bursts when the rating goes up.
    void OnValueChange(float value);
    void OnClick_Rate(const std::string& strLink);

    // The value a slider position snaps to: 0.2 per star.
    static float Snap(float value);

private:
    // Puts the burst on the star a rating ends at.
    void BurstAtStar(float rating);
};
