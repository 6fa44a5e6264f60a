#pragma once

#include "platform/engine/Component.h"

namespace tb {

// The ear of the scene. The mix is 2D, so the listener carries no position; its class-wide volume
// and pause act on everything that plays, in every scene, and outlive scene loads.
class AudioListener : public Component {
public:
    // 0..1; values outside are clamped.
    static void SetVolume(float volume);
    static float Volume();
    // Holds every voice where it is (faded out), and lets them go on when lifted.
    static void SetPause(bool paused);
    static bool Pause();
};

}  // namespace tb
