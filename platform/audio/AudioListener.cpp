/*
 * Keeps the global volume and pause in file-level state and, after each change, tells the current
 * audio system to apply them; without a system only the state changes.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"

namespace tb {

namespace {
// Main thread only, like every other game-facing audio call.
float gVolume = 1;
bool gPaused = false;
}  // namespace

void AudioListener::SetVolume(float volume) {
    // Clamping would let NaN through, so non-finite input becomes full volume; 1.5 gives 1 and
    // -0.2 gives 0.
    gVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    if (AudioSystem* s = AudioSystem::Current()) s->ApplyListener();
}

float AudioListener::Volume() {
    return gVolume;
}

void AudioListener::SetPause(bool paused) {
    gPaused = paused;
    if (AudioSystem* s = AudioSystem::Current()) s->ApplyListener();
}

bool AudioListener::Pause() {
    return gPaused;
}

}  // namespace tb
