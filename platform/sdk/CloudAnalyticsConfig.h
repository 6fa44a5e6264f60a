#pragma once

#include "platform/sdk/DependencyStatus.h"

namespace tb::sdk {

// How the cloud SDK stand-in answers its dependency check.
struct CloudAnalyticsConfig {
    DependencyStatus status = DependencyStatus::Available;
    // Real seconds the check takes on its worker thread.
    double checkSeconds = 0.25;
};

}  // namespace tb::sdk
