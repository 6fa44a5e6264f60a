#pragma once

namespace tb {
class Transform;
}

// The kit gallery's pages, each laid out round its root (GalleryStage.h says the frame).
namespace tamblo::gallery {

void BuildModellingPage(tb::Transform& page);
void BuildPicturesPage(tb::Transform& page);
void BuildTextPage(tb::Transform& page);
void BuildPaintingPage(tb::Transform& page);
// The effects gallery's exhibits (app/demos/KitGalleryEffects.h), standing round the page.
void BuildEffectsPage(tb::Transform& page);

}  // namespace tamblo::gallery
