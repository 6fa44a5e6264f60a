#pragma once

#include <vector>

#include "platform/engine/Ref.h"

namespace tb {
class AudioSource;
class SceneObject;
}  // namespace tb

namespace toykit {

class GlobalStateGuard;
class SoundSwitchFollower;
class ToyStartup;

// The components every toy carries on its controller object.
struct ToyChassis {
    GlobalStateGuard* guard = nullptr;
    ToyStartup* startup = nullptr;
    SoundSwitchFollower* sound = nullptr;
};

// Adds the chassis to `toy` (the guard first, so it records before the rest of the build), with
// `sources` following the sound switch and `loops` following it while they play with the toy
// (SoundSwitchFollower::loops). Call it before the builder changes gravity or time.
ToyChassis AddToyChassis(tb::SceneObject& toy, std::vector<tb::Ref<tb::AudioSource>> sources = {},
                         std::vector<tb::Ref<tb::AudioSource>> loops = {});

}  // namespace toykit
