#pragma once

#include <optional>
#include <string_view>

#include "platform/sdk/ConsentError.h"

namespace tb::sdk {

// How the consent SDK stand-in answers. The region decides whether consent is required.
struct ConsentConfig {
    // Consent is asked for only in a region that requires it.
    bool regionRequiresConsent = false;
    // Every information update fails with this (no network, for example).
    std::optional<ConsentError> updateError;
    // Every form load fails with this.
    std::optional<ConsentError> loadError;
    // Real seconds before each completion arrives on the main thread.
    double delaySeconds = 0.1;

    // The region comes from $TAMBLO_CONSENT_REGION: "EEA", "UK" or "CH" (any case) require
    // consent; anything else, or nothing (the default), does not.
    static ConsentConfig FromEnvironment();
    static bool RegionRequiresConsent(std::string_view region);
};

}  // namespace tb::sdk
