#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

namespace tb::test {

// A level that is easy to read back through the mixer: `seconds` of a constant value.
inline std::shared_ptr<AudioClip> ConstantClip(float value, float seconds, std::string name = "dc") {
    return AudioClip::Create(std::move(name),
                             std::vector<float>(static_cast<size_t>(seconds * 48000), value));
}

// An engine with offline audio: the mix advances with the frames, so tests are deterministic.
class AudioFixture {
protected:
    Engine engine;
    AudioSystem& audio = AudioSystem::Install(engine, {.output = AudioOutput::Offline});

    ~AudioFixture() {
        AudioListener::SetVolume(1);
        AudioListener::SetPause(false);
    }

    // The level of the next mixed frames (left channel, after the gains have settled).
    float Level(int frames = 2400) {
        std::vector<float> out(static_cast<size_t>(2 * frames));
        audio.MixForTest(out.data(), frames);
        return out[out.size() - 2];
    }
};

}  // namespace tb::test
