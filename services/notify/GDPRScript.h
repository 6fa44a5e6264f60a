#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/sdk/ConsentError.h"
#include "platform/sdk/ConsentForm.h"

// Asks the consent SDK at its first frame whether the player must consent to advertising, and
// shows the consent form only when it must. Nothing waits for it; every SDK error is one error
// log line and ends the flow for this launch. The SDK's completions reach the script only while
// it lives.
class GDPRScript : public tb::Component {
public:
    void Start() override;

    void OnConsentInfoUpdated(std::optional<tb::sdk::ConsentError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<tb::sdk::ConsentForm> consentForm,
                           std::optional<tb::sdk::ConsentError> error);
    void OnShowForm(std::optional<tb::sdk::ConsentError> error);

    // The form last loaded; none at first.
    const std::shared_ptr<tb::sdk::ConsentForm>& ConsentFormHeld() const { return _consentForm; }

    void DumpFields(nlohmann::json& out) const override;

private:
    std::shared_ptr<tb::sdk::ConsentForm> _consentForm;
};
