#pragma once

namespace tb::sdk {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };

// The label the mediation SDK gives the format in its ad information: "INTER", "REWARDED",
// "APPOPEN", "BANNER".
const char* AdFormatLabel(AdFormat format);

}  // namespace tb::sdk
