/*
 * Ties one mixer to the engine's frame and keeps a record of what sources report. When a device
 * opened, it draws the mix itself; otherwise Present renders each frame's share on the main thread
 * and discards the samples. The listener's settings and the background state meet in
 * ApplyListener, which passes only changes on to the mixer. Note fills the record without looking
 * at the device, so entries are the same either way.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace tb {

namespace {
constexpr int kPullChunk = 1024;
}  // namespace

AudioSystem& AudioSystem::Install(Engine& engine, AudioSystemOptions options) {
    if (AudioSystem* existing = engine.GetSubsystem<AudioSystem>()) return *existing;
    return engine.AddSubsystem(std::make_unique<AudioSystem>(options));
}

AudioSystem* AudioSystem::Current() {
    Engine* e = Engine::Current();
    return e ? e->GetSubsystem<AudioSystem>() : nullptr;
}

AudioSystem::AudioSystem(AudioSystemOptions options)
    : options_(options), mixer_(std::make_unique<Mixer>(48000, options.voices)) {
    // Two floats per stereo frame, so a chunk of 1024 frames needs 2048.
    scratch_.resize(2 * kPullChunk);
    // Runs before the device opens, so its first callback already finds the right volume and
    // pause. Both applied values start at -1, which no real setting equals, so both are sent this
    // first time.
    ApplyListener();
    if (options_.output == AudioOutput::Device) {
        std::string error;
        device_ = AudioDevice::Open(*mixer_, options_.bufferFrames, &error);
        if (!device_) {
            LogWarning("No audio device (", error, "); sound is mixed silently and still recorded");
        } else {
            LogDebug("Audio device open: driver ", device_->DriverName(), ", ", device_->BufferFrames(),
                     " frames per buffer");
        }
    }
}

AudioSystem::~AudioSystem() {
    // Closing the device ends the callback, which reads the mixer. After Shutdown the pointer is
    // already null and this does nothing.
    device_.reset();
}

std::string AudioSystem::DriverName() const {
    return device_ ? device_->DriverName() : std::string();
}

void AudioSystem::ApplyListener() {
    const float volume = AudioListener::Volume();
    // Either cause alone holds the mix: coming back from the background leaves it paused if the
    // listener is still paused.
    const int paused = AudioListener::Pause() || background_ ? 1 : 0;
    if (volume != appliedVolume_) mixer_->SetMasterGain(volume);
    if (paused != appliedPause_) mixer_->SetMasterPaused(paused != 0);
    appliedVolume_ = volume;
    appliedPause_ = paused;
}

void AudioSystem::Note(AudioRecordKind kind, std::string_view clip, std::string_view source, float volume,
                       float pitch) {
    AudioRecordEntry e;
    // With no current engine the entry keeps frame 0 and time 0.
    if (Engine* engine = Engine::Current()) {
        e.frame = engine->Clock().frameCount;
        e.time = engine->Clock().time;
    }
    e.clip = clip;
    e.source = source;
    e.kind = kind;
    e.volume = volume;
    e.pitch = pitch;
    record_.Add(std::move(e));
}

void AudioSystem::MixForTest(float* out, int frames) {
    if (!out || frames <= 0) return;
    mixer_->Poll();
    // The lock keeps the audio thread from rendering the same mixer at the same moment. The
    // caller's buffer must hold two floats per frame.
    if (device_) device_->Lock();
    mixer_->Render(out, frames);
    if (device_) device_->Unlock();
    mixer_->Poll();
}

void AudioSystem::FollowBackground(const Engine& engine) {
    if (engine.InBackground() == background_) return;
    background_ = engine.InBackground();
    ApplyListener();
}

void AudioSystem::PumpEvents(Engine& engine) {
    FollowBackground(engine);
    mixer_->Poll();
}

void AudioSystem::Present(Engine& engine) {
    // The frame that heard of the background: its sound stops with it.
    FollowBackground(engine);
    if (!device_) {
        // The frame's share of real time, carried over in fractions so no frame is lost.
        pendingFrames_ += static_cast<double>(engine.Clock().unscaledDeltaTime) * mixer_->SampleRate();
        // The cast drops the fraction and the next line keeps it: at 48000 Hz a frame of 0.01001 s
        // gives 480.48, so 480 are rendered now and 0.48 waits.
        auto frames = static_cast<int64_t>(pendingFrames_);
        pendingFrames_ -= static_cast<double>(frames);
        // A long frame is rendered in pieces that fit the scratch buffer: 2500 frames go as 1024,
        // 1024 and 452.
        while (frames > 0) {
            const int n = static_cast<int>(std::min<int64_t>(frames, kPullChunk));
            mixer_->Render(scratch_.data(), n);
            frames -= n;
        }
    }
    mixer_->Poll();
}

void AudioSystem::Shutdown(Engine& /*engine*/) {
    // Sources still stop their voices as the scenes go; they simply land in a mixer nobody hears.
    device_.reset();
}

}  // namespace tb
