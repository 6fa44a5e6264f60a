/*
 * Turns the slider's position into whole stars, and the rate button into a saved flag and a link.
 * The slider's value is the rating itself, and previousRate is kept beside it just to tell a rise
 * from a fall.
 */
#include "shell/dialogs/Dialog_Rate.h"

#include "core/data/DataAPIController.h"
#include "core/settings/BuildSettings.h"
#include "platform/engine/Application.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "shell/common/UiParticles.h"
#include "shell/dialogs/DialogManager.h"

namespace {
// Halfway between three stars (0.6) and four (0.8), more or less, so float rounding cannot tip a
// whole-star value over the limit.
constexpr float kStoreFrom = 0.65f;
constexpr float kStarStep = 0.2f;
}  // namespace

void Dialog_Rate::Awake() {
    if (_feedback_Link.empty()) _feedback_Link = BuildSettings::Current().FeedbackLink();
}

float Dialog_Rate::Snap(float value) {
    if (value <= 0.2f) return 0.2f;
    if (value <= 0.4f) return 0.4f;
    if (value <= 0.6f) return 0.6f;
    if (value <= 0.8f) return 0.8f;
    return 1.0f;
}

void Dialog_Rate::OnValueChange(float value) {
    const float snapped = Snap(value);
    // Setting the slider calls this again at once; that call finds the value snapped and is the
    // one that bursts, so a change bursts once.
    if (_sliderStar) _sliderStar->SetValue(snapped);
    if (snapped > previousRate && uiParticles) {
        BurstAtStar(snapped);
        uiParticles->Play();
    }
    previousRate = snapped;
}

void Dialog_Rate::BurstAtStar(float rating) {
    auto* burst = dynamic_cast<tb::RectTransform*>(&uiParticles->GetTransform());
    tb::RectTransform* stars = _sliderStar ? _sliderStar->Rect() : nullptr;
    if (!burst || !stars) return;
    const float width = stars->Rect().width;
    // Half a step back from the rating's right edge: with a width of 750, 0.6 gives 750 * (0.6 -
    // 0.1) = 375, the middle of the third star.
    burst->SetAnchoredPosition({width * (rating - kStarStep * 0.5f), burst->AnchoredPosition().y});
}

void Dialog_Rate::RateOnclick() {
    if (DataAPIController* data = DataAPIController::Instance()) {
        std::shared_ptr<PlayerInfo> playerInfo = data->GetPlayerInfo();
        playerInfo->israte = true;
        // Saved before the hide begins, so the record does not depend on the animation finishing.
        data->UpdateInfo(playerInfo);
    }
    OnClick_Rate(BuildSettings::Current().StoreLink());
}

void Dialog_Rate::OnClick_Rate(const std::string& strLink) {
    const float rating = _sliderStar ? _sliderStar->Value() : 1.0f;
    const std::string link = rating < kStoreFrom ? _feedback_Link : strLink;
    DialogManager* dialogs = DialogManager::Instance();
    if (!dialogs) {
        tb::Application::OpenURL(link);
        return;
    }
    // The link is chosen before the hide and captured by value, so it still holds when the
    // completion runs after this call has returned.
    dialogs->HideDialog(DialogIndex::DialogRate, [link] { tb::Application::OpenURL(link); });
}

void Dialog_Rate::HideRate() {
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->HideDialog(DialogIndex::DialogRate);
}
