#pragma once

#include <string>

namespace tb::sdk {

// The reward a rewarded ad pays when it has been watched to the end.
struct AdReward {
    std::string label;
    int amount = 0;
};

}  // namespace tb::sdk
