// The effects page: the exhibits of the effects gallery (lines, particles, hinges, the kit's
// sounds), which stand in world space round the point the gallery's camera looks at.
#include "app/demos/KitGalleryEffects.h"
#include "app/demos/gallery/GalleryPages.h"
#include "app/demos/gallery/GalleryStage.h"
#include "platform/engine/Transform.h"

namespace tamblo::gallery {

void BuildEffectsPage(tb::Transform& page) {
    KitGalleryEffectsOptions options;
    // A little above the middle, so the lowest exhibits' names clear the page bar.
    options.origin = page.Position() + tb::Vector3(0.0f, kLookAtHeight + 0.45f, 0.0f);
    BuildKitGalleryEffects(options);
}

}  // namespace tamblo::gallery
