#pragma once

namespace tb::sdk {

// The mediation SDK's error codes.
enum class AdErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    InvalidAdUnitId = -5603,
};

// The code's name, as "NoFill".
const char* AdErrorCodeName(AdErrorCode code);

}  // namespace tb::sdk
