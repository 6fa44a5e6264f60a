#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class Text;
class Transform;
}  // namespace tb

namespace MirrorGlass {

// A toy of the room that hops when tapped, with its own note of the chime.
class RoomToy : public tb::Component {
public:
    int note = 0;
};

// The room with the mirrors: a drag turns the viewer to either side (up to 35°) and walks it to
// and from the mirror (1.2 to 6 away); a tap on a toy makes it hop with a chime; the ripple
// button cycles the mirror through plain glass, a horizontal and a vertical fun-house ripple.
class MirrorRoom : public tb::Component {
public:
    static constexpr float kMaxTurn = 35.0f;
    static constexpr float kNearest = 1.2f;
    static constexpr float kFarthest = 6.0f;
    // A press that moves less than this (pixels) is a tap.
    static constexpr float kTapSlop = 14.0f;
    enum class Ripple { Plain, Horizontal, Vertical };

    // Set in the scene.
    tb::Ref<tb::Camera> viewer;
    // The facing mirror's glass: the viewer stands on its axis, looking at it.
    tb::Ref<tb::Transform> glass;
    // The mirror cameras' parent whose ripples the button switches.
    tb::Ref<tb::Transform> rippleMirror;
    float eyeHeight = 1.45f;
    // Degrees the viewer looks down: the whole glass above the tray, and the toys on the floor
    // in view as well as in the glass.
    float pitch = 9.0f;
    float degreesPerPixel = 0.15f;
    float metresPerPixel = 0.012f;
    int toyLayer = 8;
    tb::Ref<tb::AudioSource> audioSource;
    std::vector<std::shared_ptr<tb::AudioClip>> hopClips;
    std::shared_ptr<tb::AudioClip> clickClip;
    tb::Ref<tb::Text> rippleLabel;

    float turn = 0.0f;
    float distance = 2.6f;
    Ripple ripple = Ripple::Plain;

    void Start() override;
    void Update() override;

    // Puts the viewer at `distance` on the glass's axis, turned by `turn`, looking down by `pitch`.
    void PlaceViewer();
    void Drag(tb::Vector2 delta);
    // Hops the toy under the screen point, if there is one; false when there is none.
    bool TapAt(tb::Vector2 screenPoint);
    // Plain, then horizontal, then vertical ripple, and round again.
    void CycleRipple();
    static std::string RippleName(Ripple ripple);

    void DumpFields(nlohmann::json& out) const override;

private:
    void ApplyRipple();

    bool pressing_ = false;
    bool dragged_ = false;
    tb::Vector2 pressAt_;
    tb::Vector2 last_;
};

}  // namespace MirrorGlass
