#pragma once

#include <string>

#include "platform/sdk/AdError.h"
#include "platform/sdk/AdInfo.h"
#include "platform/sdk/AdReward.h"
#include "platform/sdk/Signal.h"

namespace tb::sdk {

// The events of one full-screen format (interstitial, rewarded or app-open), each with the
// ad-unit id first. Only rewarded ads raise OnAdReceivedRewardEvent.
struct FullScreenAdEvents {
    Signal<const std::string&, const AdInfo&> OnAdLoadedEvent;
    Signal<const std::string&, const AdError&> OnAdLoadFailedEvent;
    Signal<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    Signal<const std::string&, const AdError&, const AdInfo&> OnAdDisplayFailedEvent;
    Signal<const std::string&, const AdInfo&> OnAdHiddenEvent;
    Signal<const std::string&, const AdInfo&> OnAdClickedEvent;
    Signal<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    Signal<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedRewardEvent;
};

}  // namespace tb::sdk
