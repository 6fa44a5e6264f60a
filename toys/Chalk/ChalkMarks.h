#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/render/PaintableTexture.h"

namespace Chalk {

class ChalkMove;

// The marks on the slate, on the board: while the finger is down it follows the chalk's tip and
// lays a grainy line in the chalk's colour from where the tip was a frame before, stamps at most
// half a radius apart so that a fast stroke leaves no gaps; with the sponge it rubs a soft disc
// away instead. It runs after the chalk has moved (LateUpdate), and a press starts a new line at
// the chalk's new place, never joining the last one.
class ChalkMarks : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<ChalkMove> chalk;
    std::shared_ptr<tb::PaintableTexture> canvas;
    // The slate's size in the board's local x and y, centred on its origin; the canvas spans it.
    tb::Vector2 size{1.0f, 1.0f};
    tb::Brush chalkBrush;
    tb::Brush spongeBrush;

    // Where a world point falls on the canvas ((0, 0) bottom-left); outside [0, 1] off the slate.
    tb::Vector2 UvAt(tb::Vector3 world) const;
    bool Drawing() const { return drawing_; }

    void LateUpdate() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    bool drawing_ = false;
    tb::Vector2 lastUv_;
};

}  // namespace Chalk
