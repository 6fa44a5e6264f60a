#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioClip;
class AudioSource;
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace tb

namespace Chalk {

// The stick of chalk: while the finger is on the board it follows it in the board's plane with a
// dry scratch; the swatches recolour it and the eraser switch turns it into a sponge whose rub
// loops while the finger is down. It draws nothing itself: the board's ChalkMarks follows it.
class ChalkMove : public tb::Component {
public:
    // Set in the scene.
    // Depth in front of the camera at which the pointer is converted (the camera is orthographic,
    // so any depth puts the chalk under the finger).
    float moveSpeed = 2.0f;
    tb::Ref<tb::SpriteRenderer> spChalk;
    std::shared_ptr<tb::AudioClip> clipChalk;
    std::shared_ptr<tb::AudioClip> clipEraser;
    // The chalk's and the sponge's pictures, shown by spChalk in each mode.
    std::shared_ptr<tb::Sprite> spriteChalk;
    std::shared_ptr<tb::Sprite> spriteSponge;

    // The component's own source, taken on its first frame.
    tb::Ref<tb::AudioSource> soundChalk;
    tb::Vector3 mousePosition;
    tb::Vector3 posMove;
    bool cleaning = false;
    bool isClicking = false;

    // Bound to the colour swatches: the chalk takes the swatch's colour (the sponge keeps its own
    // look, and the chalk shows the colour again when it comes back).
    void changeColor(const tb::Image* img);
    // Bound to the chalk/eraser switch: 0 chalk, anything else the sponge. The source's clip and
    // loop follow at once, so a switch made while the finger is up sounds at the next touch.
    void changeEraser(int state);

    // The colour the marks are drawn in.
    tb::Color ChalkColor() const { return chalkColor_; }
    // A stroke began at this frame's press (ChalkMarks starts a new line there).
    bool PressedThisFrame() const { return pressedFrame_; }

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void MoveToPointer();
    void ApplyMode();

    tb::Color chalkColor_ = tb::Color::white();
    // The press began over the UI (a swatch, the switch): it draws and sounds nothing.
    bool blocked_ = false;
    bool pressedFrame_ = false;
};

}  // namespace Chalk
