#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/SoftLimiter.h"
#include "platform/audio/SpscQueue.h"

namespace tb {

class AudioClip;

// Names one playing voice. The low 8 bits are the voice slot, the rest a serial number, so a
// handle kept after its voice ended never reaches the voice that took the slot next. 0 is none.
using VoiceId = uint32_t;

struct VoiceParams {
    float gain = 1;
    float pitch = 1;  // playback rate; 2 plays an octave up in half the time
    bool loop = false;
    bool paused = false;
    float startSeconds = 0;
};

// Mixes clips into 48 kHz interleaved stereo float.
//
// It has two sides. The control side (Start ... Poll) belongs to one thread, the main thread; it
// keeps the clips alive and the state the game reads. The render side (Render) belongs to another,
// the audio callback, and never locks, allocates or frees: voices are preallocated, commands come
// through a lock-free queue, ends come back through another, and positions through atomics. A clip
// is released on the main thread only once the render side has confirmed it no longer reads it.
//
// Starting, stopping and pausing fade over 5 ms (a voice that starts at the head of its clip starts
// at once, since clips begin at zero), and gain changes glide, so nothing the game does clicks.
// When every voice is busy, a start takes the oldest one.
class Mixer {
public:
    static constexpr int kDefaultVoices = 64;
    static constexpr int kMaxVoices = 256;

    explicit Mixer(int sampleRate = 48000, int voices = kDefaultVoices);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int SampleRate() const { return sampleRate_; }
    int VoiceCapacity() const { return static_cast<int>(slots_.size()); }

    // ---- control side (main thread) ----
    // 0 when there is no clip or it has no samples.
    VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params = {});
    void Stop(VoiceId id);
    void SetGain(VoiceId id, float gain);
    void SetPitch(VoiceId id, float pitch);
    void SetLoop(VoiceId id, bool loop);
    void SetPaused(VoiceId id, bool paused);
    void Seek(VoiceId id, float seconds);
    void StopAll();
    // The listener: one gain over the whole mix, and a pause that holds every voice where it is.
    void SetMasterGain(float gain);
    void SetMasterPaused(bool paused);

    // Started and neither stopped nor run to its end, as of the last Poll.
    bool IsActive(VoiceId id) const;
    bool IsPaused(VoiceId id) const;
    // Playback position in seconds of clip time (0 for a voice that is not active).
    float Position(VoiceId id) const;
    int ActiveVoiceCount() const;

    // Takes the render side's reports (voices that ended), frees what it no longer reads and sends
    // commands that did not fit into the queue before. Call once a frame.
    void Poll();

    // ---- render side (audio thread; any one thread at a time) ----
    void Render(float* stereoOut, int frames);

private:
    enum class CommandType : uint8_t {
        Start,
        Stop,
        Gain,
        Pitch,
        Loop,
        Pause,
        Seek,
        MasterGain,
        MasterPause,
        StopAll
    };
    struct Command {
        CommandType type = CommandType::Stop;
        bool flag = false;    // loop, pause
        bool paused = false;  // for a start
        VoiceId id = 0;
        float value = 0;  // gain, pitch
        float pitch = 1;  // for a start
        double position = 0;
        const AudioClip* clip = nullptr;
        uint64_t seq = 0;
    };
    enum class VoiceState : uint8_t { Free, Playing, Stopping, EndUnreported };
    struct Voice {
        VoiceId id = 0;
        VoiceState state = VoiceState::Free;
        const float* data = nullptr;
        int64_t frames = 0;
        int channels = 1;
        int clipRate = 48000;
        double pos = 0;
        double rate = 1;  // clip rate / output rate
        float pitch = 1;
        float gain = 1;
        float smoothedGain = 1;
        float fade = 1;
        float fadeTarget = 1;
        bool loop = false;
        bool paused = false;
    };
    struct Slot {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        bool busy = false;    // the render side may still read the clip
        bool active = false;  // playing as far as the game is concerned
        bool paused = false;
        uint64_t order = 0;
        uint64_t seekSeq = 0;
        float requestedPosition = 0;
    };

    static constexpr size_t kQueueSize = 1024;

    Slot* FindSlot(VoiceId id);
    const Slot* FindSlot(VoiceId id) const;
    int ChooseSlot();
    uint64_t Send(Command command);
    void FlushPending();

    void Apply(const Command& c);
    void MixVoice(Voice& v, float* out, int frames) const;
    void PublishAndReport();

    int sampleRate_;
    float fadeStep_;
    float glide_;

    // control side
    std::vector<Slot> slots_;
    std::deque<Command> pending_;
    std::vector<std::pair<uint64_t, std::shared_ptr<const AudioClip>>> retired_;
    uint64_t nextSeq_ = 1;
    uint64_t nextOrder_ = 1;
    uint32_t nextSerial_ = 1;

    // shared
    SpscQueue<Command, kQueueSize> commands_;
    SpscQueue<VoiceId, kQueueSize> ended_;
    std::unique_ptr<std::atomic<uint64_t>[]> positions_;  // (id << 32) | float bits of seconds
    std::atomic<uint64_t> consumedSeq_{0};   // commands applied; clips they replaced are no longer read
    std::atomic<uint64_t> publishedSeq_{0};  // commands whose effect the published positions show

    // render side
    std::vector<Voice> voices_;
    SoftLimiter limiter_;
    float masterGain_ = 1;
    float smoothedMaster_ = 1;
    float masterFade_ = 1;
    bool masterPaused_ = false;
};

}  // namespace tb
