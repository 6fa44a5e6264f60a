/*
 * Builds the banner's screen once, in the constructor, and leaves it inactive. Showing and hiding
 * then toggle the root object, so the strip and its colour are kept in between. The setters do
 * nothing once their object is gone.
 */
#include "platform/sdk/BannerStrip.h"

#include "platform/engine/Engine.h"
#include "platform/sdk/SdkUi.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tb::sdk {

namespace {

constexpr int kSortOrder = 30000;

}  // namespace

BannerStrip::BannerStrip(BannerPosition position) {
    BuildScope scope;
    SceneObject* root = SdkUi::MakeScreen("AdBanner", kSortOrder);
    root_ = Ref<SceneObject>(root);
    // The edge sets both anchors and the pivot: y is 1 for the top and 0 for the bottom, so the
    // strip grows inwards from its edge. The anchors span x from 0 to 1, which is why the width is
    // given as 0.
    const bool top = position == BannerPosition::TopCenter;
    RectTransform* strip =
        SdkUi::MakeRect("Strip", &root->GetTransform(), {0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f}, {},
                        {0, kHeight}, {0.5f, top ? 1.0f : 0.0f});
    background_ = Ref<Image>(SdkUi::Panel(strip, Color::black(), 0));
    // At 118 high and centred in the 150 strip, the ad leaves 16 of background above and below.
    RectTransform* ad = SdkUi::MakeRect("Ad", strip, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {960, 118});
    SdkUi::Panel(ad, Color(0.36f, 0.80f, 0.47f, 1), 24);
    SdkUi::Label("Label", ad, "Ad  ·  Tamblo test banner", 44, Color::white());
    root->SetActive(false);
}

BannerStrip::~BannerStrip() {
    if (root_) Destroy(root_.Get());
}

void BannerStrip::SetBackgroundColor(Color color) {
    if (Image* image = background_.Get()) image->SetColor(color);
}

void BannerStrip::SetVisible(bool visible) {
    if (SceneObject* root = root_.Get()) root->SetActive(visible);
}

bool BannerStrip::Visible() const {
    const SceneObject* root = root_.Get();
    return root && root->ActiveSelf();
}

}  // namespace tb::sdk
