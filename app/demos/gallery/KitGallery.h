#pragma once

#include <vector>

namespace tb {
class Scene;
class Transform;
}  // namespace tb

namespace tamblo {

// A page of the `kit-gallery` scene: its title on the page bar and the function that lays its
// pieces out round the page's root (gallery/GalleryStage.h gives the frame and the shelves).
struct GalleryPage {
    const char* title;
    void (*build)(tb::Transform& page);
    // How wide the camera looks on this page (degrees, vertical); it turns to this as it arrives.
    float fieldOfView = 34.0f;
};

// The pages in order, side by side along +X; the bar's arrows (and the arrow keys) move the
// camera from one to the next. A new piece of the kit adds its page here.
const std::vector<GalleryPage>& GalleryPages();

// The `kit-gallery` scene: the art kit's pieces as toy props under the toys' stage light, for
// developers and for screenshots (scripts/kit-gallery.script); not in the catalogue.
void BuildKitGallery(tb::Scene& scene);

}  // namespace tamblo
