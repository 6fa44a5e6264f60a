#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/Ref.h"
#include "platform/sdk/ConsentError.h"

namespace tb {
class SceneObject;
}

namespace tb::sdk {

// A consent form loaded from the consent SDK. Shown, it is a dialog over the game ("Consent" /
// "Do not consent"); either answer records the choice (the status becomes Obtained), closes the
// dialog and completes the show. A form is shown at most once.
class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
public:
    using LoadCompletion = std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)>;
    using ShowCompletion = std::function<void(std::optional<ConsentError>)>;

    static void Load(LoadCompletion completion);
    // A form that goes while its dialog is up takes the dialog with it; its show never completes.
    ~ConsentForm();

    void Show(ShowCompletion completion);
    bool IsShowing() const;
    // What a press on one of the dialog's buttons does.
    void Answer(bool consent);

private:
    tb::Ref<SceneObject> dialog_;
    ShowCompletion completion_;
    bool shown_ = false;
};

}  // namespace tb::sdk
