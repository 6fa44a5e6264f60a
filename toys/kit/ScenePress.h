#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace toykit {

// The primary pointer as a toy's scene hears it. A press that begins over the UI (the play
// overlay, the toy's own buttons) belongs to the UI from its first frame to its release, so the
// scene sees none of it, not even where it is dragged out over the toy. The component that owns
// one calls Update once a frame before reading it.
class ScenePress {
public:
    void Update();

    // The pointer went down on the scene this frame.
    bool Down() const { return down_; }
    // A press that began on the scene is held (also on its first frame).
    bool Held() const { return held_; }
    // A press that began on the scene was let go this frame.
    bool Up() const { return up_; }
    // Pixels from the bottom-left corner.
    tb::Vector3 Position() const;
    // While held, the points the pointer passed through since the last frame, at most `step`
    // pixels apart and ending where it is now, so a fast glide over bars or keys reaches each
    // one in turn; on the press's first frame just its point; empty when not held.
    std::vector<tb::Vector3> Path(float step = 6.0f) const;

private:
    bool blocked_ = false;
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    tb::Vector3 from_{};
    tb::Vector3 at_{};
};

}  // namespace toykit
