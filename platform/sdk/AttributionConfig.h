#pragma once

#include <map>
#include <string>

namespace tb::sdk {

// The attribution SDK's start-up settings. The tokens are secrets: the stand-in writes an
// event under the name its token stands for (`eventNames`), never the token itself.
struct AttributionConfig {
    // 12 lowercase letters and digits.
    std::string appToken;
    // "sandbox" or "production".
    std::string environment = "sandbox";
    // Event token → the event's readable name.
    std::map<std::string, std::string> eventNames;
};

}  // namespace tb::sdk
