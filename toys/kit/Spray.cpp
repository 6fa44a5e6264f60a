/*
 * Starts and stops a spray's particles and sound, skipping whichever is not set.
 */
#include "toys/kit/Spray.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"

namespace toykit {

void Spray::Start() {
    StartSound();
    Emit();
}

void Spray::StartSound() {
    if (!sound) return;
    sound->Stop();
    sound->Play();
}

void Spray::Emit() {
    if (particles && !particles->IsPlaying()) particles->Play();
}

void Spray::Stop() {
    if (sound && sound->IsPlaying()) sound->Pause();
    if (particles) particles->Stop();
}

bool Spray::Emitting() const {
    // Reports the particles alone, so a spray with only a sound is never emitting.
    return particles && particles->IsPlaying();
}

}  // namespace toykit
