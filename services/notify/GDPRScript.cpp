/*
 * Runs the consent flow as a chain of SDK completions: update the consent information, load a
 * form, show it if consent is required, then load another. Start begins the chain and each
 * completion triggers the next step; an error is logged and stops it. The form held in
 * _consentForm is the only state kept here.
 */
#include "services/notify/GDPRScript.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/base/Log.h"
#include "platform/sdk/ConsentInformation.h"

using tb::sdk::ConsentError;
using tb::sdk::ConsentForm;
using tb::sdk::ConsentInformation;

void GDPRScript::Start() {
    // Covers only what is thrown during this call, not by a completion that runs later.
    try {
        tb::sdk::ConsentRequestParameters request;
        request.TagForUnderAgeOfConsent = false;
        ConsentInformation::Update(request,
                                   [self = tb::Ref<GDPRScript>(this)](std::optional<ConsentError> error) {
                                       // The reference gives null once the script is destroyed,
                                       // where a captured `this` would dangle.
                                       if (GDPRScript* script = self.Get())
                                           script->OnConsentInfoUpdated(std::move(error));
                                   });
    } catch (...) {
        // The game goes on without asking.
    }
}

void GDPRScript::OnConsentInfoUpdated(std::optional<ConsentError> error) {
    if (error) {
        tb::LogError(error->message);
        return;
    }
    // With no form available the flow simply ends here, without a log line.
    if (ConsentInformation::IsConsentFormAvailable()) LoadConsentForm();
}

void GDPRScript::LoadConsentForm() {
    ConsentForm::Load([self = tb::Ref<GDPRScript>(this)](std::shared_ptr<ConsentForm> form,
                                                         std::optional<ConsentError> error) {
        if (GDPRScript* script = self.Get()) script->OnLoadConsentForm(std::move(form), std::move(error));
    });
}

void GDPRScript::OnLoadConsentForm(std::shared_ptr<ConsentForm> consentForm,
                                   std::optional<ConsentError> error) {
    // Returning before the assignment leaves any form loaded earlier in place.
    if (error) {
        tb::LogError(error->message);
        return;
    }
    _consentForm = std::move(consentForm);
    // The form is stored before it is shown, so the script keeps it alive meanwhile. A null form
    // is skipped.
    if (_consentForm && ConsentInformation::Status() == tb::sdk::ConsentStatus::Required) {
        _consentForm->Show([self = tb::Ref<GDPRScript>(this)](std::optional<ConsentError> showError) {
            if (GDPRScript* script = self.Get()) script->OnShowForm(std::move(showError));
        });
    }
}

void GDPRScript::OnShowForm(std::optional<ConsentError> error) {
    if (error) {
        tb::LogError(error->message);
        return;
    }
    // A fresh form is held; it is shown only if consent is still required.
    LoadConsentForm();
}

// Writes the consent status as its enum number, and whether a form is held.
void GDPRScript::DumpFields(nlohmann::json& out) const {
    out["consentStatus"] = static_cast<int>(ConsentInformation::Status());
    out["formLoaded"] = _consentForm != nullptr;
}
