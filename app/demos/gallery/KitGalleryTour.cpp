/*
 * Turns a page number into a camera slide, a change of field of view and a new title. Start, the
 * arrow keys and the bar's buttons all end in GoTo, which wraps the number, keeps it in page_ and
 * tweens from wherever the camera is now.
 */
#include "app/demos/gallery/KitGalleryTour.h"

#include <string>

#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenControls.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace tamblo::gallery {

void KitGalleryTour::Start() {
    GoTo(0);
}

void KitGalleryTour::GoTo(int page) {
    if (pageX.empty()) return;
    // Round from the last page to the first and back.
    const int count = static_cast<int>(pageX.size());
    // The % operator keeps the sign of its left side, hence the added count: of 5 pages, -1
    // becomes -1 + 5 = 4, and 5 becomes 0.
    page_ = ((page % count) + count) % count;
    if (title) {
        title->SetText(std::to_string(page_ + 1) + " / " + std::to_string(count) + "   " +
                       pageTitles[static_cast<size_t>(page_)]);
    }
    if (!camera) return;
    tb::Transform& t = camera->GetTransform();
    // Ends a slide still under way, so quick presses do not leave two tweens pulling at one
    // camera.
    tb::Tweens::Kill(&t);
    const tb::Vector3 at = t.Position();
    tb::Tweens::Move(t, {pageX[static_cast<size_t>(page_)], at.y, at.z}, 0.6f).SetEase(tb::Ease::OutCubic);
    if (static_cast<size_t>(page_) < pageFieldOfView.size()) {
        tb::Camera* cam = camera.Get();
        // The tween below names cam as its target, which lets this call find it when the page
        // changes again.
        tb::Tweens::Kill(cam);
        tb::Tweens::To([cam] { return cam->FieldOfView(); }, [cam](float f) { cam->SetFieldOfView(f); },
                       pageFieldOfView[static_cast<size_t>(page_)], 0.6f)
            .SetEase(tb::Ease::OutCubic)
            .SetTarget(cam);
    }
}

void KitGalleryTour::Update() {
    if (tb::Input::GetKeyDown(tb::KeyCode::RightArrow)) Next();
    if (tb::Input::GetKeyDown(tb::KeyCode::LeftArrow)) Previous();
}

}  // namespace tamblo::gallery
