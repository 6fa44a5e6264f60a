#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioRecord.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/EngineSubsystem.h"

namespace tb {

class AudioDevice;
class Engine;

enum class AudioOutput {
    Device,   // SDL's audio device (the dummy driver in tests); silent offline mixing if it cannot open
    Offline,  // never open a device: the main thread pulls the mix once a frame
};

struct AudioSystemOptions {
    AudioOutput output = AudioOutput::Device;
    int bufferFrames = 512;
    int voices = Mixer::kDefaultVoices;
};

// The engine's sound: one mixer, the device that plays it and the record of what was played.
//
// With a device the mixer runs on SDL's audio thread. Without one (no driver, no device, or
// Offline) the same mixer is pulled from the main thread at the end of every frame for the frame's
// unscaled time, so voices still end, positions still move and the record is the same; headless
// frames of 1/60 s then make the mix deterministic. While the engine is in the background the
// mixer is paused, whatever the listener says.
class AudioSystem : public EngineSubsystem {
public:
    // Idempotent: a second call returns the first system and ignores its options.
    static AudioSystem& Install(Engine& engine, AudioSystemOptions options = {});
    // The current engine's system, or null when none is installed.
    static AudioSystem* Current();

    explicit AudioSystem(AudioSystemOptions options = {});
    ~AudioSystem() override;

    bool HasDevice() const { return device_ != nullptr; }
    // The driver SDL chose ("dummy" in tests), or empty when mixing offline.
    std::string DriverName() const;

    Mixer& GetMixer() { return *mixer_; }
    AudioRecord& Record() { return record_; }
    const AudioRecord& Record() const { return record_; }
    void ClearRecord() { record_.Clear(); }
    void Note(AudioRecordKind kind, std::string_view clip, std::string_view source, float volume,
              float pitch);

    // Renders the next `frames` frames of interleaved stereo into `out` right now, from the main
    // thread: deterministic when offline; with a device, the callback is held off meanwhile.
    void MixForTest(float* out, int frames);

    // The engine is in the background: the mix holds every voice where it is, as the listener's
    // pause does, until the game comes back.
    bool BackgroundPaused() const { return background_; }

    int Order() const override { return 900; }
    void PumpEvents(Engine& engine) override;
    void Present(Engine& engine) override;
    void Shutdown(Engine& engine) override;

private:
    void ApplyListener();
    void FollowBackground(const Engine& engine);

    AudioSystemOptions options_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<AudioDevice> device_;  // declared after the mixer: closed before it goes
    AudioRecord record_;
    std::vector<float> scratch_;
    double pendingFrames_ = 0;
    float appliedVolume_ = -1;
    int appliedPause_ = -1;
    bool background_ = false;

    friend class AudioListener;
};

}  // namespace tb
