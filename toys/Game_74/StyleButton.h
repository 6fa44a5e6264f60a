#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Image;
class SceneObject;
class UiSprite;
}  // namespace tb

namespace Game_74 {

// Tabs that pick one of several objects: the chosen one shown, its tab lit.
class StyleButton : public tb::Component {
public:
    // Set in the scene.
    std::shared_ptr<tb::UiSprite> sprite_On;
    std::shared_ptr<tb::UiSprite> sprite_Off;
    tb::Ref<tb::SceneObject> _currentLst;
    tb::Ref<tb::Image> _currentImg;

    void OnChange(tb::SceneObject* lstNew);
    void OnChangeImage(tb::Image* imgNew);
};

}  // namespace Game_74
