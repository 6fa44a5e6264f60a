/*
 * Names the screen edge that BannerStrip anchors its strip to.
 */
#pragma once

namespace tb::sdk {

enum class BannerPosition { TopCenter, BottomCenter };

}  // namespace tb::sdk
