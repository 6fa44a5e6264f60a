#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class PaintableTexture;
class SceneObject;
}  // namespace tb

namespace GameAdd_Candy {

class Piece;

// A candy level: the box it lies in (lid and bottom), its pieces, and the canvas its top is
// scratched on. It opens the box and says when the shape is free.
class BoxCandy : public tb::Component {
public:
    // Set in the scene.
    float _timeAnim = 0.125f;
    tb::Ref<tb::SceneObject> _obj_Nap;  // the lid
    tb::Ref<tb::SceneObject> _obj_Day;  // the bottom
    std::shared_ptr<tb::PaintableTexture> scratches;

    // Taken at initialisation.
    std::vector<tb::Ref<Piece>> pieces;

    // Opens the box, then calls back one second after the start.
    void OnInit(std::function<void()> callBack);
    // Raises the level's completion when no piece but the centre is still shown.
    void IsComplete();

private:
    tb::Routine Open(std::function<void()> callBack);
};

}  // namespace GameAdd_Candy
