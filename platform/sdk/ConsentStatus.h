#pragma once

namespace tb::sdk {

// Whether the player must give advertising consent, as the consent SDK reports it.
enum class ConsentStatus {
    Unknown = 0,
    NotRequired = 1,
    Required = 2,
    Obtained = 3,
};

}  // namespace tb::sdk
