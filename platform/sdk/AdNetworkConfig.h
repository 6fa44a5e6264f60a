#pragma once

#include <cstdint>
#include <optional>

#include "platform/sdk/AdErrorCode.h"

namespace tb::sdk {

// How the ad network stand-in behaves. Times are real (unscaled) seconds, which headless runs
// step in fixed frames, so a seeded run repeats exactly.
struct AdNetworkConfig {
    // From InitializeSdk to the initialised event.
    double initSeconds = 0.5;
    // From a load request to its loaded or load-failed event.
    double loadSeconds = 1.0;
    // The share of loads that fill: 1 always, 0 never (`--ads off`).
    float fillRate = 1.0f;
    // What a load that does not fill reports.
    AdErrorCode failureCode = AdErrorCode::NoFill;
    // Every show fails to display with this code (tests of the display-failure path).
    std::optional<AdErrorCode> displayFailure;
    // How long a full-screen ad runs before it can be closed, or, rewarded, before it pays.
    double countdownSeconds = 5.0;
    // Seconds after the countdown at which the ad closes itself. Unset: headless runs, which
    // have no player to press close, close 1 s after the countdown; windowed runs wait for the
    // player.
    std::optional<double> autoCloseSeconds;
    // A loaded banner is replaced this often (0: never); each replacement is a new impression.
    double bannerRefreshSeconds = 30.0;
    // What an impression earns, in US dollars.
    double interstitialRevenue = 0.0042;
    double rewardedRevenue = 0.0091;
    double appOpenRevenue = 0.0033;
    double bannerRevenue = 0.0004;
    // The fill draws; unset, they are seeded from the game's shared random stream.
    std::optional<std::uint32_t> seed;
};

}  // namespace tb::sdk
