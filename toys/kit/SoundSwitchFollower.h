#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

template <class... Args>
class BoundCallback;

namespace tb {
class AudioSource;
}

namespace toykit {

// Keeps a toy's sources in step with the sound switch: muted when the toy starts with sound off,
// and following the switch while this component is enabled. `loops` are sources that play for as
// long as the toy is shown (an ambience, a motor's hum): the follower starts them itself, in the
// first frame after each enable (their objects may wake after the follower's), once their mute is
// set, so a loop never sounds for a moment with sound off, and with sound off it runs on muted,
// ready to be heard. With `listener` it sets the
// listener's volume (1 or 0) instead, for toys that silence everything they play at once.
//
// The settings have one sound-change slot and outlive every toy. The followers share it: while
// any follower is enabled the slot holds the kit's own callback, which tells every enabled
// follower in the order they were enabled, and the last follower to be disabled (or destroyed)
// gives the slot back, unless someone else has taken it since. So a toy may have several
// followers, and none of them is ever called once its object has gone.
class SoundSwitchFollower : public tb::Component {
public:
    // Set in the scene.
    std::vector<tb::Ref<tb::AudioSource>> sources;
    // Followed as `sources` are, and kept playing (whatever their volume: 0 is a silent loop).
    std::vector<tb::Ref<tb::AudioSource>> loops;
    bool listener = false;
    // Also told of every switch, with the new state, for toys that do more than mute.
    std::function<void(bool soundOn)> onSoundChange;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // Mutes the sources (or the listener) when `soundOn` is false, unmutes them otherwise.
    void Apply(bool soundOn);

    // Followers enabled now, in every scene.
    static size_t EnabledCount();

private:
    void StartLoops();

    bool loopsDue_ = false;

    // The kit's callback in the settings' slot: it runs while the switch still holds its old
    // value, and one instance serves the process, so its copies compare equal.
    static const BoundCallback<>& Slot();
    static void SoundSwitching();
};

}  // namespace toykit
