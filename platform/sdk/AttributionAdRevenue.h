#pragma once

#include <string>

namespace tb::sdk {

// The attribution SDK's ad-revenue record: what one paid ad impression earned, and where.
struct AttributionAdRevenue {
    // The source label for revenue reported by the ad-mediation SDK.
    static constexpr const char* kSourceMediation = "mediation_sdk";

    // The attribution SDK's label for the mediation SDK that served the ad.
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
};

}  // namespace tb::sdk
