/*
 * Builds the screen of one full-screen ad in the constructor and keeps references to the parts
 * that change later. The owner then drives it through SetCountdown, which shows the seconds left
 * and, at zero, brings up the close button; CloseVisible reads that state back. Taps on the card
 * and the close button go out through the two callbacks. The overlay does not close itself: its
 * screen is destroyed together with the object.
 */
#include "platform/sdk/AdOverlay.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/sdk/SdkUi.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/sprites/Sprites.h"

namespace tb::sdk {

namespace {

// Larger than the 30000 that BannerStrip passes for its own screen.
constexpr int kSortOrder = 31000;
constexpr Color kBackdrop{0.07f, 0.08f, 0.13f, 1};
constexpr Color kCard{0.98f, 0.84f, 0.42f, 1};
constexpr Color kInk{0.20f, 0.14f, 0.30f, 1};
constexpr Color kSoft{0.80f, 0.82f, 0.90f, 1};

const char* Headline(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "Rewarded ad";
        case AdFormat::AppOpen:
            return "Welcome back ad";
        default:
            return "Interstitial ad";
    }
}

}  // namespace

AdOverlay::AdOverlay(AdFormat format, std::function<void()> onClose, std::function<void()> onClick)
    : format_(format) {
    BuildScope scope;
    SceneObject* root = SdkUi::MakeScreen("AdOverlay", kSortOrder);
    root_ = Ref<SceneObject>(root);
    Transform* parent = &root->GetTransform();
    // The backdrop takes every touch, so nothing under the ad reacts to it.
    SdkUi::Panel(SdkUi::Fill("Backdrop", parent), kBackdrop, 0);

    Text* label = SdkUi::Label("Advertisement", parent, "Advertisement", 44, kSoft);
    label->Rect()->SetAnchors({0, 1}, {1, 1});
    label->Rect()->SetPivot({0.5f, 1});
    label->Rect()->SetSizeDelta({0, 120});
    label->Rect()->SetAnchoredPosition({0, -70});

    RectTransform* countdownRect =
        SdkUi::MakeRect("Countdown", parent, {0, 1}, {0, 1}, {110, -130}, {120, 120});
    SdkUi::Panel(countdownRect, Color(1, 1, 1, 0.16f), 60);
    // Starts empty; the first SetCountdown call fills it.
    countdown_ = Ref<Text>(SdkUi::Label("Seconds", countdownRect, "", 56, Color::white()));

    RectTransform* content =
        SdkUi::MakeRect("AdContent", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {860, 1180});
    Image* card = SdkUi::Panel(content, kCard, 60);
    Button* contentButton = content->Owner().AddComponent<Button>();
    contentButton->SetTargetGraphic(card);
    // The listener owns the callback and checks it first, because calling an empty std::function
    // throws.
    contentButton->onClick.AddPersistentListener(contentButton, [fn = std::move(onClick)] {
        if (fn) fn();
    });
    RectTransform* starRect = SdkUi::MakeRect("Star", content, {0.5f, 1}, {0.5f, 1}, {0, -300}, {360, 360});
    Image* star = starRect->Owner().AddComponent<Image>();
    star->SetSprite(Sprites::GoldStar());
    // The star lies on the card, so it is kept out of raycasts and does not take a tap meant for
    // the card's button.
    star->SetRaycastTarget(false);
    Text* headline = SdkUi::Label("Headline", content, Headline(format), 76, kInk);
    headline->Rect()->SetOffsetMin({40, 420});
    headline->Rect()->SetOffsetMax({-40, -560});
    Text* hint = SdkUi::Label("Hint", content,
                              format == AdFormat::Rewarded ? "Watch to the end to earn your reward"
                                                           : "A word from the local test network",
                              40, kInk, false);
    hint->Rect()->SetOffsetMin({50, 200});
    hint->Rect()->SetOffsetMax({-50, -780});
    hint_ = Ref<Text>(hint);

    Button* close = SdkUi::TextButton("Close", parent, {1, 1}, {-110, -130}, {140, 120},
                                      Color(1, 1, 1, 0.22f), "X", std::move(onClose));
    close_ = Ref<SceneObject>(&close->Owner());
    // A rewarded ad can be closed from the start; the other formats wait for SetCountdown to reach
    // zero.
    close->Owner().SetActive(format == AdFormat::Rewarded);
}

AdOverlay::~AdOverlay() {
    if (root_) Destroy(root_.Get());
}

void AdOverlay::SetCountdown(double secondsLeft) {
    // Rounds up, so 4.2 shows as 5 and 0.3 still as 1; zero is reached only when no time is left.
    // Negative input counts as 0.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, secondsLeft)));
    // Values within the same second, such as 4.9 and 4.1, stop here and leave the text alone. The
    // field starts at -1, so a first call with 0 still gets through.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    if (Text* text = countdown_.Get()) text->SetText(seconds > 0 ? std::to_string(seconds) : "");
    // Reached on the change to zero. Nothing below is undone if a later call passes a positive
    // value again.
    if (seconds > 0) return;
    if (SceneObject* close = close_.Get()) close->SetActive(true);
    if (format_ == AdFormat::Rewarded) {
        if (Text* hint = hint_.Get()) hint->SetText("Reward earned!");
    }
}

bool AdOverlay::CloseVisible() const {
    // Reports false as well once the button object is gone.
    const SceneObject* close = close_.Get();
    return close && close->ActiveSelf();
}

}  // namespace tb::sdk
