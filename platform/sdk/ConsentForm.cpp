/*
 * Loads the consent dialog, builds it over the game and turns a button press into a recorded
 * answer. Results travel through SdkDispatcher, so a caller's completion does not run inside its
 * own Load, Show or Answer call. A form goes one way, from loaded to shown to answered: the dialog
 * reference tells whether it is up, and the shown flag is never cleared.
 */
#include "platform/sdk/ConsentForm.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/sdk/ConsentInformation.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/SdkUi.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tb::sdk {

namespace {

constexpr int kSortOrder = 32000;
constexpr Color kInk{0.16f, 0.16f, 0.22f, 1};

}  // namespace

void ConsentForm::Load(LoadCompletion completion) {
    // The delay is read now, but availability and the load error are read when the post runs, so
    // an update that succeeds in between still lets the load pass.
    SdkDispatcher::Post(ConsentInformation::Config().delaySeconds, [completion = std::move(completion)] {
        if (!completion) return;
        if (!ConsentInformation::IsConsentFormAvailable()) {
            completion(nullptr, ConsentError{1, "No consent form is available before an information update"});
        } else if (const auto& error = ConsentInformation::Config().loadError) {
            completion(nullptr, error);
        } else {
            completion(std::make_shared<ConsentForm>(), std::nullopt);
        }
    });
}

ConsentForm::~ConsentForm() {
    if (dialog_) Destroy(dialog_.Get());
}

void ConsentForm::Show(ShowCompletion completion) {
    // The flag stays set after the answer, so a second Show fails with code 2 whether the dialog
    // is still up or already closed. The first show's completion is left untouched.
    if (shown_) {
        SdkDispatcher::Post(0, [completion = std::move(completion)] {
            if (completion) completion(ConsentError{2, "This consent form has already been shown"});
        });
        return;
    }
    shown_ = true;
    completion_ = std::move(completion);

    BuildScope scope;
    SceneObject* root = SdkUi::MakeScreen("ConsentForm", kSortOrder);
    dialog_ = Ref<SceneObject>(root);
    SdkUi::Panel(SdkUi::Fill("Dim", &root->GetTransform()), Color(0, 0, 0, 0.55f), 0);
    RectTransform* card =
        SdkUi::MakeRect("Card", &root->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {920, 980});
    SdkUi::Panel(card, Color::white(), 48);
    Text* title = SdkUi::Label("Title", card, "Your privacy", 64, kInk);
    title->Rect()->SetOffsetMin({60, 700});
    title->Rect()->SetOffsetMax({-60, -60});
    Text* body = SdkUi::Label("Body", card,
                              "Tamblo and its partners use data from this device to show ads and to learn "
                              "how the game is played. Do you consent to personalised ads?",
                              40, kInk, false);
    body->Rect()->SetOffsetMin({70, 330});
    body->Rect()->SetOffsetMax({-70, -290});
    // The buttons hold the form weakly, so the dialog does not keep its own form alive. The form
    // must be owned by a shared_ptr, otherwise the lock fails and a press does nothing.
    const std::weak_ptr<ConsentForm> self = weak_from_this();
    auto answer = [self](bool consent) {
        if (auto form = self.lock()) form->Answer(consent);
    };
    SdkUi::TextButton("ButtonConsent", card, {0.5f, 0}, {0, 250}, {700, 130}, Color(0.30f, 0.55f, 0.95f, 1),
                      "Consent", [answer] { answer(true); });
    SdkUi::TextButton("ButtonDoNotConsent", card, {0.5f, 0}, {0, 100}, {700, 110},
                      Color(0.62f, 0.64f, 0.70f, 1), "Do not consent", [answer] { answer(false); });
}

bool ConsentForm::IsShowing() const {
    return static_cast<bool>(dialog_);
}

void ConsentForm::Answer(bool consent) {
    // A second press, or an answer before Show, finds no dialog and must not record anything or
    // complete twice.
    if (!dialog_) return;
    ConsentInformation::RecordAnswer(consent);
    Destroy(dialog_.Get());
    dialog_ = {};
    // The exchange empties the member, so the completion can run once only and the form lets go of
    // whatever it captured. The status is already Obtained when it runs.
    SdkDispatcher::Post(0, [completion = std::exchange(completion_, nullptr)] {
        if (completion) completion(std::nullopt);
    });
}

}  // namespace tb::sdk
