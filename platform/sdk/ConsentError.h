#pragma once

#include <string>

namespace tb::sdk {

// A failure reported by the consent SDK.
struct ConsentError {
    int code = 0;
    std::string message;
};

}  // namespace tb::sdk
