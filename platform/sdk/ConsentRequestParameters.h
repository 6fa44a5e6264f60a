#pragma once

namespace tb::sdk {

// What the game tells the consent SDK with each information update.
struct ConsentRequestParameters {
    // The player is under the age of consent.
    bool TagForUnderAgeOfConsent = false;
    // Debug settings (a forced region, test devices) are never set by the game.
    bool HasDebugSettings = false;
};

}  // namespace tb::sdk
