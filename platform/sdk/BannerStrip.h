#pragma once

#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/sdk/BannerPosition.h"

namespace tb {
class Image;
class SceneObject;
}  // namespace tb

namespace tb::sdk {

// The banner on screen: a strip across the bottom (or top) edge with the ad in it, hidden until
// shown. Objects: AdBanner/Strip.
class BannerStrip {
public:
    static constexpr float kHeight = 150.0f;

    explicit BannerStrip(BannerPosition position);
    ~BannerStrip();
    BannerStrip(const BannerStrip&) = delete;
    BannerStrip& operator=(const BannerStrip&) = delete;

    void SetBackgroundColor(Color color);
    void SetVisible(bool visible);
    bool Visible() const;

private:
    Ref<SceneObject> root_;
    Ref<Image> background_;
};

}  // namespace tb::sdk
