#pragma once

#include "platform/sdk/AttributionAdRevenue.h"
#include "platform/sdk/AttributionConfig.h"
#include "platform/sdk/AttributionEvent.h"

namespace tb::sdk {

// Stand-in for the attribution SDK. It is started once by the application's own set-up; events
// and ad revenue go to the event log (sdk "attribution") once it has started. As the phone SDK
// does, it refuses events before its start, and events whose token does not have the form of a
// token (6 lowercase letters and digits), with a log line that never quotes a token.
class Attribution {
public:
    // Refused (false, logged) when the app token does not have its form (12 lowercase letters
    // and digits). A start delivers the SDK's own "session" event, preceded by "install" the
    // first time on this device (remembered in attribution.json in the data directory). A
    // second start replaces the first (tests).
    static bool Start(AttributionConfig config);
    static bool IsStarted();
    static void Stop();

    static void TrackEvent(const AttributionEvent& event);
    static void TrackAdRevenue(const AttributionAdRevenue& adRevenue);
};

}  // namespace tb::sdk
