#pragma once

#include <string>

namespace tb::sdk {

// The cloud SDK's app object, which exists once the dependency check has passed.
struct CloudApp {
    std::string name = "default";
};

}  // namespace tb::sdk
