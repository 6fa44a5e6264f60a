#pragma once

#include <functional>
#include <optional>

#include "platform/sdk/ConsentConfig.h"
#include "platform/sdk/ConsentError.h"
#include "platform/sdk/ConsentRequestParameters.h"
#include "platform/sdk/ConsentStatus.h"

namespace tb::sdk {

// Stand-in for the consent SDK's information: the status is Unknown until an update, then
// NotRequired outside a consent region, Required inside one until the player answers a form,
// and Obtained after that. An answer is kept in consent.json in the data directory, so the next
// launch does not ask again. Completions arrive on the main thread a little later.
class ConsentInformation {
public:
    using UpdateCompletion = std::function<void(std::optional<ConsentError>)>;

    // Sets the answers and forgets the status of this process (tests, start-up).
    static void Configure(ConsentConfig config);
    static const ConsentConfig& Config();

    static void Update(const ConsentRequestParameters& parameters, UpdateCompletion completion);
    static ConsentStatus Status();
    // A form is available once an update has succeeded.
    static bool IsConsentFormAvailable();

    // The form's side: the player answered.
    static void RecordAnswer(bool consent);
};

}  // namespace tb::sdk
