#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Camera;
class Text;
}  // namespace tb

namespace tamblo::gallery {

// Moves the gallery's camera between its pages and names the page on the bar.
class KitGalleryTour : public tb::Component {
public:
    tb::Ref<tb::Camera> camera;
    tb::Ref<tb::Text> title;
    std::vector<float> pageX;
    std::vector<const char*> pageTitles;
    std::vector<float> pageFieldOfView;

    int Page() const { return page_; }
    void GoTo(int page);
    void Next() { GoTo(page_ + 1); }
    void Previous() { GoTo(page_ - 1); }

    void Start() override;
    void Update() override;

private:
    int page_ = 0;
};

}  // namespace tamblo::gallery
