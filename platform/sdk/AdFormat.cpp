/*
 * Turns an ad format into its SDK label, a string literal, falling back to "INTER" for values
 * outside the enum.
 */
#include "platform/sdk/AdFormat.h"

namespace tb::sdk {

const char* AdFormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::AppOpen:
            return "APPOPEN";
        case AdFormat::Banner:
            return "BANNER";
    }
    return "INTER";
}

}  // namespace tb::sdk
