/*
 * Mixes voices into stereo, split into a control side that the game calls and a render side that
 * may run on the audio thread. Control calls update slots_ at once and send numbered commands;
 * Render applies them to voices_, mixes, then publishes positions and reports ended voices through
 * a second queue. Poll, on the control side, takes those reports, frees the slots and releases
 * clips. The two sides share only the queues and atomics, so slots_ must not be touched from
 * Render nor voices_ from control calls. The control side owns the clips; voices hold raw sample
 * pointers.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioClip.h"
#include "platform/base/Log.h"

namespace tb {

namespace {

// Length of the ramps that keep stops, pauses and gain changes from clicking; at 48000 Hz it is
// 240 samples.
constexpr float kFadeSeconds = 0.005f;
constexpr uint32_t kSerialMask = 0xFFFFFF;

// The low 8 bits of an id are the slot index and the bits above are a serial, so serial 3 in slot
// 5 gives 0x305.
int SlotOf(VoiceId id) {
    return static_cast<int>(id & 0xFF);
}

}  // namespace

// At 48000 Hz fadeStep_ is 1/240, a linear ramp of 240 samples. glide_ is about 0.0042, the share
// of the remaining gap closed per sample, so about 63% of a gain change is done after the same 240
// samples.
Mixer::Mixer(int sampleRate, int voices)
    : sampleRate_(sampleRate > 0 ? sampleRate : 48000),
      fadeStep_(1.0f / (kFadeSeconds * static_cast<float>(sampleRate_))),
      glide_(1.0f - std::exp(-1.0f / (kFadeSeconds * static_cast<float>(sampleRate_)))),
      slots_(static_cast<size_t>(std::clamp(voices, 1, kMaxVoices))),
      positions_(std::make_unique<std::atomic<uint64_t>[]>(slots_.size())),
      voices_(slots_.size()),
      limiter_(sampleRate_) {
    retired_.reserve(slots_.size());
}

Mixer::~Mixer() = default;

// ---- control side -------------------------------------------------------------------------------

Mixer::Slot* Mixer::FindSlot(VoiceId id) {
    const int s = SlotOf(id);
    // The full id is compared, so a handle to a voice whose slot has been reused finds nothing
    // instead of reaching its successor.
    if (id == 0 || s >= static_cast<int>(slots_.size()) || slots_[s].id != id) return nullptr;
    return &slots_[s];
}

const Mixer::Slot* Mixer::FindSlot(VoiceId id) const {
    return const_cast<Mixer*>(this)->FindSlot(id);
}

int Mixer::ChooseSlot() {
    int best = -1;
    // A free slot, else one that is fading out, else the oldest voice.
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        if (!slots_[i].busy) return i;
    }
    // The first pass considers only voices already stopped but still fading, and the second
    // considers all of them. Within a pass the lowest order, the earliest start, wins.
    for (int pass = 0; pass < 2 && best < 0; ++pass) {
        for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
            if (pass == 0 && slots_[i].active) continue;
            if (best < 0 || slots_[i].order < slots_[best].order) best = i;
        }
    }
    return best;
}

uint64_t Mixer::Send(Command command) {
    command.seq = nextSeq_++;
    FlushPending();
    // A command may go straight into the queue only when none is waiting; otherwise it would
    // overtake older ones and, say, a Stop could arrive before its Start.
    if (pending_.empty() && commands_.TryPush(command)) return command.seq;
    LogOnce("audio.mixer.queue", LogLevel::Warning,
            "Audio command queue is full; commands wait until the mixer catches up");
    pending_.push_back(command);
    return command.seq;
}

void Mixer::FlushPending() {
    while (!pending_.empty() && commands_.TryPush(pending_.front())) pending_.pop_front();
}

VoiceId Mixer::Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) {
    // An empty clip has no sample to read, and the mixing loop relies on at least one. Callers get
    // 0, which no voice ever has.
    if (!clip || clip->FrameCount() == 0) return 0;
    const int s = ChooseSlot();
    Slot& slot = slots_[s];
    // A taken-over voice's clip stays alive until the mixer has applied the start that replaces it.
    std::shared_ptr<const AudioClip> previous = std::move(slot.clip);

    const VoiceId id = (nextSerial_ << 8) | static_cast<uint32_t>(s);
    nextSerial_ = (nextSerial_ + 1) & kSerialMask;
    // Serial 0 is skipped on wrapping because in slot 0 it would produce id 0, the value that
    // means no voice.
    if (nextSerial_ == 0) nextSerial_ = 1;

    const float start =
        std::clamp(std::isfinite(params.startSeconds) ? params.startSeconds : 0.0f, 0.0f, clip->Length());
    Command c;
    c.type = CommandType::Start;
    c.id = id;
    c.clip = clip.get();
    c.value = std::isfinite(params.gain) ? std::max(params.gain, 0.0f) : 0.0f;
    c.pitch = std::isfinite(params.pitch) ? std::max(params.pitch, 0.0f) : 1.0f;
    c.flag = params.loop;
    c.paused = params.paused;
    c.position = start;

    slot.id = id;
    slot.clip = std::move(clip);
    slot.busy = true;
    slot.active = true;
    slot.paused = params.paused;
    slot.order = nextOrder_++;
    slot.requestedPosition = start;
    // The start counts as a seek: until a block containing it is published, Position answers with
    // the requested start.
    slot.seekSeq = Send(c);
    // The render side may still be reading the old clip through a raw pointer. If this start has
    // number 12, Poll releases the clip once the consumed number reaches 12.
    if (previous) retired_.emplace_back(slot.seekSeq, std::move(previous));
    return id;
}

void Mixer::Stop(VoiceId id) {
    Slot* s = FindSlot(id);
    if (!s || !s->active) return;
    // The voice is inactive for callers immediately, but the slot stays busy and holds its clip
    // until the fade ends and Poll sees the report.
    s->active = false;
    Command c;
    c.type = CommandType::Stop;
    c.id = id;
    Send(c);
}

void Mixer::StopAll() {
    for (Slot& s : slots_) s.active = false;
    Command c;
    c.type = CommandType::StopAll;
    Send(c);
}

void Mixer::SetGain(VoiceId id, float gain) {
    // There is no active check, so a voice fading out after Stop still follows gain changes. Id 0
    // and stale ids are ignored.
    if (!FindSlot(id) || !std::isfinite(gain)) return;
    Command c;
    c.type = CommandType::Gain;
    c.id = id;
    c.value = std::max(gain, 0.0f);
    Send(c);
}

void Mixer::SetPitch(VoiceId id, float pitch) {
    if (!FindSlot(id) || !std::isfinite(pitch)) return;
    Command c;
    c.type = CommandType::Pitch;
    c.id = id;
    c.value = std::max(pitch, 0.0f);
    Send(c);
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    if (!FindSlot(id)) return;
    Command c;
    c.type = CommandType::Loop;
    c.id = id;
    c.flag = loop;
    Send(c);
}

void Mixer::SetPaused(VoiceId id, bool paused) {
    Slot* s = FindSlot(id);
    // Repeating the current state sends nothing, which spares the command queue.
    if (!s || !s->active || s->paused == paused) return;
    s->paused = paused;
    Command c;
    c.type = CommandType::Pause;
    c.id = id;
    c.flag = paused;
    Send(c);
}

void Mixer::Seek(VoiceId id, float seconds) {
    Slot* s = FindSlot(id);
    if (!s || !s->active || !std::isfinite(seconds)) return;
    s->requestedPosition = std::clamp(seconds, 0.0f, s->clip->Length());
    Command c;
    c.type = CommandType::Seek;
    c.id = id;
    c.position = s->requestedPosition;
    // Remembering the number lets Position return the new time at once instead of the one
    // published before the seek.
    s->seekSeq = Send(c);
}

void Mixer::SetMasterGain(float gain) {
    Command c;
    c.type = CommandType::MasterGain;
    c.value = std::isfinite(gain) ? std::max(gain, 0.0f) : 1.0f;
    Send(c);
}

void Mixer::SetMasterPaused(bool paused) {
    Command c;
    c.type = CommandType::MasterPause;
    c.flag = paused;
    Send(c);
}

bool Mixer::IsActive(VoiceId id) const {
    const Slot* s = FindSlot(id);
    return s && s->active;
}

bool Mixer::IsPaused(VoiceId id) const {
    const Slot* s = FindSlot(id);
    return s && s->active && s->paused;
}

float Mixer::Position(VoiceId id) const {
    const Slot* s = FindSlot(id);
    if (!s || !s->active) return 0;
    // The acquire pairs with the release at the end of Render, so once the number is high enough
    // the position read below includes the seek.
    if (publishedSeq_.load(std::memory_order_acquire) < s->seekSeq) return s->requestedPosition;
    const uint64_t packed = positions_[SlotOf(id)].load(std::memory_order_relaxed);
    // A voice that runs out in its first block never publishes a position, so the slot may still
    // show an earlier voice's id.
    if (static_cast<VoiceId>(packed >> 32) != id) return s->requestedPosition;
    return std::bit_cast<float>(static_cast<uint32_t>(packed));
}

int Mixer::ActiveVoiceCount() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.active; }));
}

void Mixer::Poll() {
    FlushPending();
    VoiceId id = 0;
    while (ended_.TryPop(id)) {
        // A report for a voice that has since been replaced finds no slot, so it cannot free the
        // new voice or drop its clip.
        if (Slot* s = FindSlot(id)) {
            s->busy = false;
            s->active = false;
            s->paused = false;
            s->clip.reset();
        }
    }
    const uint64_t consumed = consumedSeq_.load(std::memory_order_acquire);
    // Consumed numbers only say that commands were applied, which is enough here: from then on the
    // voice points at its new clip.
    std::erase_if(retired_, [consumed](const auto& r) { return r.first <= consumed; });
}

// ---- render side --------------------------------------------------------------------------------

void Mixer::Apply(const Command& c) {
    Voice* v = nullptr;
    if (c.id != 0) {
        v = &voices_[SlotOf(c.id)];
        if (c.type != CommandType::Start && v->id != c.id) return;  // that voice is gone already
        // A voice that has run out keeps its id, so the id test alone is not enough: a late Stop
        // would set it to Stopping and bring it back into the mix.
        if (c.type != CommandType::Start && v->state != VoiceState::Playing &&
            v->state != VoiceState::Stopping) {
            return;
        }
    }
    switch (c.type) {
        case CommandType::Start: {
            const AudioClip& clip = *c.clip;
            v->id = c.id;
            v->state = VoiceState::Playing;
            v->data = clip.Samples().data();
            v->frames = clip.FrameCount();
            v->channels = clip.Channels();
            v->clipRate = clip.SampleRate();
            // Source frames per output frame at pitch 1: a 44100 Hz clip in a 48000 Hz mix
            // advances 0.91875 per sample.
            v->rate = static_cast<double>(clip.SampleRate()) / sampleRate_;
            v->pos = std::min(c.position * clip.SampleRate(), static_cast<double>(v->frames));
            v->pitch = c.pitch;
            v->gain = c.value;
            v->smoothedGain = c.value;
            v->loop = c.flag;
            v->paused = c.paused;
            // A looping start at the very end wraps to the head; otherwise the voice would be
            // reported as ended without sounding.
            if (v->loop && v->pos >= static_cast<double>(v->frames)) v->pos = 0;
            // Clips start at zero; only a start in the middle needs a fade to avoid a click.
            v->fade = (v->pos > 0 || v->paused) ? 0.0f : 1.0f;
            v->fadeTarget = v->paused ? 0.0f : 1.0f;
            break;
        }
        case CommandType::Stop:
            // The voice is not freed here. It fades first, and MixVoice marks it ended when the
            // fade reaches 0.
            v->state = VoiceState::Stopping;
            v->fadeTarget = 0;
            break;
        case CommandType::Gain:
            v->gain = c.value;
            break;
        case CommandType::Pitch:
            v->pitch = c.value;
            break;
        case CommandType::Loop:
            v->loop = c.flag;
            break;
        case CommandType::Pause:
            v->paused = c.flag;
            // Unpausing must not raise the fade target of a stopping voice, or its fade would
            // never finish.
            if (v->state == VoiceState::Playing) v->fadeTarget = c.flag ? 0.0f : 1.0f;
            break;
        case CommandType::Seek:
            v->pos = std::min(c.position * v->clipRate, static_cast<double>(v->frames));
            if (v->loop && v->pos >= static_cast<double>(v->frames)) v->pos = 0;
            break;
        case CommandType::MasterGain:
            masterGain_ = c.value;
            break;
        case CommandType::MasterPause:
            masterPaused_ = c.flag;
            break;
        case CommandType::StopAll:
            for (Voice& each : voices_) {
                if (each.state == VoiceState::Playing) {
                    each.state = VoiceState::Stopping;
                    each.fadeTarget = 0;
                }
            }
            break;
    }
}

void Mixer::MixVoice(Voice& v, float* out, int frames) const {
    // The voice's state lives in locals for the loop: written through `out`, it could otherwise
    // alias the voice's own floats and be reloaded on every sample.
    const float* d = v.data;
    const auto end = static_cast<double>(v.frames);
    const int64_t last = v.frames - 1;
    // A pitch of 0 makes the step 0, so the voice stays where it is and does not run out on its
    // own.
    const double step = v.rate * v.pitch;
    const bool loop = v.loop;
    const bool stereo = v.channels == 2;
    const float gain = v.gain;
    const float fadeTarget = v.fadeTarget;
    double pos = v.pos;
    float fade = v.fade;
    float smoothed = v.smoothedGain;
    VoiceState state = v.state;

    // Reads the clip at `pos` (linear interpolation; past the end it is silence, or the head
    // again for a loop) and adds it at gain g. Returns false when the voice has run out.
    auto mixOne = [&](int i, float g) __attribute__((always_inline)) {
        // The whole part of pos picks the frame and the fraction blends it with the next: at 2.25,
        // between samples 0.4 and 0.8, the result is 0.5.
        const auto i0 = static_cast<int64_t>(pos);
        const auto frac = static_cast<float>(pos - static_cast<double>(i0));
        // On the last frame the next index would be outside the data, so a loop blends towards
        // frame 0 and a single play towards silence.
        const bool wraps = i0 >= last;
        const int64_t i1 = wraps ? 0 : i0 + 1;
        const bool haveNext = !wraps || loop;
        if (!stereo) {
            const float a = d[i0];
            const float b = haveNext ? d[i1] : 0.0f;
            const float x = (a + (b - a) * frac) * g;
            out[2 * i] += x;
            out[2 * i + 1] += x;
        } else {
            const float al = d[2 * i0], ar = d[2 * i0 + 1];
            const float bl = haveNext ? d[2 * i1] : 0.0f, br = haveNext ? d[2 * i1 + 1] : 0.0f;
            out[2 * i] += (al + (bl - al) * frac) * g;
            out[2 * i + 1] += (ar + (br - ar) * frac) * g;
        }
        pos += step;
        if (pos < end) return true;
        if (!loop) return false;
        // The overshoot is kept so the loop stays in time: with 100 frames, 100.5 becomes 0.5.
        // Using fmod also covers a step longer than the clip.
        pos = std::fmod(pos, end);
        return true;
    };

    int i = 0;
    // This must come before any read, since mixOne would take a frame past the data.
    if (pos >= end) {  // a start or seek at the very end
        state = VoiceState::EndUnreported;
    } else if (fade == 1 && fadeTarget == 1 && std::fabs(gain - smoothed) < 1e-6f) {
        // Settled: no fade and no glide, which is nearly all of the time.
        smoothed = gain;
        for (; i < frames; ++i) {
            if (!mixOne(i, gain)) {
                state = VoiceState::EndUnreported;
                break;
            }
        }
    } else {
        for (; i < frames; ++i) {
            if (fade != fadeTarget) {
                fade = fade < fadeTarget ? std::min(fadeTarget, fade + fadeStep_)
                                         : std::max(fadeTarget, fade - fadeStep_);
            } else if (fade == 0) {
                // Stopping and pausing both end at fade 0. Only the stopping voice is finished; a
                // paused one stays Playing and resumes from the same pos.
                if (state == VoiceState::Stopping) state = VoiceState::EndUnreported;
                break;  // stopped, or paused: hold the position
            }
            // The gain closes part of the gap per sample and never jumps, and the fade is
            // multiplied on top so the two ramps do not disturb each other.
            smoothed += (gain - smoothed) * glide_;
            if (!mixOne(i, smoothed * fade)) {
                state = VoiceState::EndUnreported;
                break;
            }
        }
    }
    v.pos = pos;
    v.fade = fade;
    v.smoothedGain = smoothed;
    v.state = state;
}

void Mixer::Render(float* stereoOut, int frames) {
    if (frames <= 0) return;
    // Starts from the last number so that a block without commands republishes it rather than
    // going back.
    uint64_t applied = consumedSeq_.load(std::memory_order_relaxed);
    Command c;
    while (commands_.TryPop(c)) {
        Apply(c);
        applied = c.seq;
    }
    // Stored before mixing because every voice already uses its new data; Poll may then release
    // the clips those commands replaced.
    consumedSeq_.store(applied, std::memory_order_release);

    // Voices add into the buffer, so it has to start at zero.
    std::memset(stereoOut, 0, sizeof(float) * 2 * static_cast<size_t>(frames));
    // Voices keep moving while the master fade runs down. Once it reaches 0 they are skipped,
    // which freezes their positions and any unfinished stop until the master is unpaused.
    const bool silent = masterPaused_ && masterFade_ == 0;
    if (!silent) {
        for (Voice& v : voices_) {
            if (v.state == VoiceState::Playing || v.state == VoiceState::Stopping)
                MixVoice(v, stereoOut, frames);
        }
    }
    const float masterTarget = masterPaused_ ? 0.0f : 1.0f;
    for (int i = 0; i < frames; ++i) {
        if (masterFade_ != masterTarget) {
            masterFade_ = masterFade_ < masterTarget ? std::min(masterTarget, masterFade_ + fadeStep_)
                                                     : std::max(masterTarget, masterFade_ - fadeStep_);
        }
        smoothedMaster_ += (masterGain_ - smoothedMaster_) * glide_;
        const float g = smoothedMaster_ * masterFade_;
        stereoOut[2 * i] *= g;
        stereoOut[2 * i + 1] *= g;
    }
    limiter_.Process(stereoOut, frames);

    PublishAndReport();
    // Stored after the positions, unlike consumedSeq_, so a reader that sees this number also sees
    // positions at least that recent.
    publishedSeq_.store(applied, std::memory_order_release);
}

void Mixer::PublishAndReport() {
    for (size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        if (v.state == VoiceState::Playing || v.state == VoiceState::Stopping) {
            const auto seconds = static_cast<float>(v.pos / v.clipRate);
            // Id and seconds share one 64-bit value, id in the high half, so a reader can never
            // pair one voice's id with another's position.
            positions_[i].store((static_cast<uint64_t>(v.id) << 32) | std::bit_cast<uint32_t>(seconds),
                                std::memory_order_relaxed);
        } else if (v.state == VoiceState::EndUnreported && ended_.TryPush(v.id)) {
            // A full report queue keeps the voice silent and unreported until the next block.
            v.state = VoiceState::Free;
        }
    }
}

}  // namespace tb
