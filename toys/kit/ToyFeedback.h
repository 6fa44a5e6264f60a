#pragma once

#include <memory>
#include <span>

namespace tb {
class AudioClip;
class AudioSource;
}  // namespace tb

namespace toykit {

// One-shot sounds and haptic taps that respect the player's switches (sound, vibration), so a
// toy never has to check them itself. Missing sources and clips are skipped.
class ToyFeedback {
public:
    ToyFeedback() = delete;

    // Plays `clip` over whatever `source` is playing, when sound is on.
    static void PlayOneShot(tb::AudioSource* source, const std::shared_ptr<tb::AudioClip>& clip,
                            float volumeScale = 1.0f);
    // Plays one of `clips`, drawn uniformly from the game's random stream, when sound is on. The
    // draw happens either way, so a seeded run makes the same choices with sound on or off.
    static void PlayRandomOneShot(tb::AudioSource* source,
                                  std::span<const std::shared_ptr<tb::AudioClip>> clips,
                                  float volumeScale = 1.0f);
    // Plays `source`'s own clip from its start when sound is on, cutting off the last one: a click
    // pressed again restarts rather than piling up.
    static void Replay(tb::AudioSource* source);
    // The medium-impact tap, when vibration is on.
    static void HapticTap();
    // The device's plain vibration, when vibration is on.
    static void Vibrate();
};

}  // namespace toykit
