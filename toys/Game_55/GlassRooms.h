#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Image;
class SceneObject;
class UiSprite;
}  // namespace tb

namespace Game_55 {

// Which of the toy's two rooms is shown: the cracking pane, or the table of glassware the player
// cuts with strokes. The corner button goes from one to the other and shows the way back.
class GlassRooms : public tb::Component {
public:
    tb::Ref<tb::SceneObject> pane;
    tb::Ref<tb::SceneObject> cutRoom;
    tb::Ref<tb::Image> buttonPicture;
    // What to do in the cutting room, shown there only.
    tb::Ref<tb::SceneObject> hint;
    std::shared_ptr<tb::UiSprite> toCutRoom;
    std::shared_ptr<tb::UiSprite> toPane;

    bool InCutRoom() const;
    void ShowCutRoom(bool on);
    void Toggle() { ShowCutRoom(!InCutRoom()); }

    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Game_55
