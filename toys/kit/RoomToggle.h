#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Image;
class SceneObject;
class UiSprite;
}  // namespace tb

namespace toykit {

// A toy with a second room (the glass pane's cutting table, the slicer's katana): which of the
// two is shown. Each room is an object holding its camera and its props; `second` objects (a
// hint, the room's own controls) show with the second room only. The corner button's picture
// shows where a click goes.
class RoomToggle : public tb::Component {
public:
    tb::Ref<tb::SceneObject> first;
    tb::Ref<tb::SceneObject> second;
    std::vector<tb::Ref<tb::SceneObject>> secondOnly;
    tb::Ref<tb::Image> buttonPicture;
    std::shared_ptr<tb::UiSprite> toSecond;
    std::shared_ptr<tb::UiSprite> toFirst;

    bool InSecond() const;
    void ShowSecond(bool on);
    void Toggle() { ShowSecond(!InSecond()); }

    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace toykit
