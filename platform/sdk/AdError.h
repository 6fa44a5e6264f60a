#pragma once

#include <string>

#include "platform/sdk/AdErrorCode.h"

namespace tb::sdk {

// Why an ad failed to load or to display.
struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

}  // namespace tb::sdk
