#pragma once

#include <string>

namespace tb::sdk {

// What the mediation SDK tells about the ad behind each event.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    // What the impression earned, in US dollars.
    double revenue = 0.0;
};

}  // namespace tb::sdk
