#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/UiBehaviour.h"

namespace tb {
class Camera;
class Image;
class SceneObject;
class Transform;
}  // namespace tb

namespace Game_67 {

// One swatch of the colour strip, dragged along the strip: while it is held it rides on top and a
// gap (the placeholder) opens where it would land.
class ColorItem : public tb::UiBehaviour {
public:
    // Set in the scene; `parentPlace` is the swatch's own parent when not set.
    tb::Ref<tb::Transform> parentPlace;
    tb::Ref<tb::Image> _imageColor;
    tb::Ref<tb::Camera> mainCamera;

    uint32_t HandledEvents() const override {
        return tb::UiEventBeginDrag | tb::UiEventDrag | tb::UiEventEndDrag;
    }
    void OnBeginDrag(tb::PointerEventData& data) override;
    void OnDrag(tb::PointerEventData& data) override;
    void OnEndDrag(tb::PointerEventData& data) override;

    bool Dragging() const { return static_cast<bool>(placeHolder); }
    // The gap's place in the strip while dragging, else -1.
    int PlaceHolderIndex() const;

    void Awake() override;
    void OnDisable() override;

private:
    void FollowPointer(tb::Vector2 position);
    void PutBack();

    tb::Ref<tb::SceneObject> placeHolder;
    tb::Ref<tb::Transform> thisTrans;
};

}  // namespace Game_67
