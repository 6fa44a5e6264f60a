/*
 * Groups the signals of a banner ad in one struct, so that a listener can connect to just the ones
 * it needs.
 */
#pragma once

#include <string>

#include "platform/sdk/AdError.h"
#include "platform/sdk/AdInfo.h"
#include "platform/sdk/Signal.h"

namespace tb::sdk {

// The banner's events, each with the ad-unit id first.
struct BannerAdEvents {
    Signal<const std::string&, const AdInfo&> OnAdLoadedEvent;
    // The one signal here that carries an AdError; the other five pass an AdInfo.
    Signal<const std::string&, const AdError&> OnAdLoadFailedEvent;
    Signal<const std::string&, const AdInfo&> OnAdClickedEvent;
    Signal<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    Signal<const std::string&, const AdInfo&> OnAdExpandedEvent;
    Signal<const std::string&, const AdInfo&> OnAdCollapsedEvent;
};

}  // namespace tb::sdk
