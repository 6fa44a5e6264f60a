#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/EngineSubsystem.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenPool.h"

namespace tb {

class Engine;
class Object;

// Owns and runs every tween of one engine. In the frame's animation phase it advances the tweens
// on scaled time, then those on unscaled time, in the order they were made. Game code talks to it
// through tb::Tweens and the handles; the functions below the line serve those.
class TweenSystem : public EngineSubsystem {
public:
    TweenSystem() = default;
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Adds the tween system to the engine unless it has one already; returns it either way. Boot
    // installs it; tests may leave it to the first tween. Installing from inside a subsystem hook
    // would change the engine's subsystem list under its feet, so the first tween must not be made
    // from there unless the system is installed.
    static TweenSystem& Install(Engine& engine);
    // The current engine's tween system, or null when there is none.
    static TweenSystem* Find();
    // The same, installed on first use; null (with a log line) only when no engine exists.
    static TweenSystem* Get();

    int Order() const override { return -100; }
    void Animate(float dt, float unscaledDt) override;
    // Tweens die with the engine without running their callbacks, which would reach into scene
    // objects that are going away.
    void Shutdown(Engine& engine) override;

    // Tweens alive, those owned by sequences included.
    size_t ActiveCount() const { return alive_; }
    // Pool slots held; a killed tween keeps its slot until the end of the next tween phase.
    size_t SlotsInUse() const { return pool_.InUse(); }

    // ---- for the handles and tb::Tweens -------------------------------------------------------
    detail::TweenId Create(detail::TweenChannel channel, detail::TweenMotion motion, float duration);
    detail::TweenId CreateSequence();
    detail::TweenRecord* Resolve(detail::TweenId id) { return pool_.Find(id); }

    void Kill(detail::TweenId id, bool complete);
    void Complete(detail::TweenId id);
    void Rewind(detail::TweenId id);
    void Restart(detail::TweenId id);
    void Goto(detail::TweenId id, float seconds, bool andPlay);
    void From(detail::TweenId id, bool applyNow);
    // True unless the tween is gone, belongs to a sequence (which owns its time) or has started.
    bool Configurable(detail::TweenId id, const char* what);

    int KillTarget(const Object* target, bool complete);
    int KillId(std::string_view id, bool complete);
    int KillAll(bool complete);
    int CompleteAll();
    bool IsTweening(const Object* target, bool onlyPlaying) const;

    // Sequences: placing a tween hands it to the sequence. False (with a log line) when the
    // sequence has started, or the tween cannot be placed.
    // With prepend, everything placed so far moves later by the tween's length and it goes at 0.
    bool SequenceInsert(detail::TweenId sequence, float at, detail::TweenId tween, bool prepend = false);
    bool SequenceCallback(detail::TweenId sequence, float at, std::function<void()> callback);
    bool SequenceAppendInterval(detail::TweenId sequence, float seconds);
    // Moves everything already placed later by `seconds`.
    bool SequenceShift(detail::TweenId sequence, float seconds);
    float SequenceLength(detail::TweenId sequence);
    float SequenceLastStart(detail::TweenId sequence);

private:
    using Slot = std::function<void()> detail::TweenCallbacks::*;

    void Advance(uint32_t index, float dt, bool unscaledPass);
    // Moves a tween to `position` (delay included), applying its value and sending its callbacks.
    // Returns false when the tween is gone, or a callback moved it, so the caller must stop.
    bool Seek(uint32_t index, double position);
    bool Show(uint32_t index, int loop, float frac, uint32_t renders);
    bool DriveSequence(uint32_t index, int loop, float timeline, uint32_t renders);
    bool Drive(uint32_t index, float from, float to, bool fresh, uint32_t renders);
    void CompleteNow(uint32_t index);
    void RewindNow(uint32_t index);
    void KillNow(uint32_t index, bool notify);
    // True when a callback ran, after which the caller must check the tween is still its own.
    bool Fire(uint32_t index, Slot slot);
    bool TargetGone(const detail::TweenRecord& r) const;
    float Eased(detail::TweenRecord& r, float raw) const;
    bool Ours(uint32_t index, uint32_t generation, uint32_t renders);
    detail::TweenRecord* Editable(detail::TweenId sequence);
    template <class Match>
    int KillMatching(Match match, bool complete);
    void Collect();
    void DropEverything();

    detail::TweenPool pool_;
    std::vector<uint32_t> running_;  // every live tween's slot, in the order they were made
    std::vector<uint32_t> reclaim_;  // killed, waiting for the end of the phase
    size_t alive_ = 0;
    uint32_t phase_ = 0;
    int silent_ = 0;  // rewinds move tweens without telling anyone
};

}  // namespace tb
