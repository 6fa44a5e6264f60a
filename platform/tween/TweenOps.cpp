/*
 * Carries out the calls made on tween handles. Each function first turns the id into a live record
 * through Look and does nothing, or answers with a neutral value, when there is none. Simple
 * settings are written straight into the record, while calls that move the tween in time or end it
 * go to the TweenSystem. Rarely used data such as names, callbacks and custom curves lives in the
 * record's Extras.
 */
#include "platform/tween/TweenOps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/Component.h"
#include "platform/tween/TweenSystem.h"

namespace tb::detail::TweenOps {

namespace {

// Test it as a bool before use. A set record implies a set system, but not the reverse: for a
// stale id the system is there and the record is null.
struct Found {
    TweenSystem* system = nullptr;
    TweenRecord* record = nullptr;
    explicit operator bool() const { return record != nullptr; }
};

// Handles never install the system: a handle can only name a tween of a system that exists.
Found Look(TweenId id) {
    // Generation 0 is the default-constructed handle, so it is answered without looking for a
    // system.
    if (id.generation == 0) return {};
    TweenSystem* system = TweenSystem::Find();
    if (!system) return {};
    return {system, system->Resolve(id)};
}

// A sequence lays out its tweens by their delay and loops when they are placed.
bool Unplaced(const TweenRecord& r, const char* what) {
    if (!r.InSequence()) return true;
    LogWarning(what,
               " on a tween already placed in a sequence has no effect; set it before placing the tween");
    return false;
}

}  // namespace

void SetEase(TweenId id, Ease ease, float overshoot, float period) {
    if (auto f = Look(id)) {
        f.record->ease = ease;
        // The flag decides which ease counts, so a curve set earlier is dropped from use here even
        // though it stays in Extras.
        f.record->customEase = false;
        f.record->overshoot = overshoot;
        f.record->period = period;
    }
}

void SetEaseCurve(TweenId id, std::function<float(float)> curve) {
    if (auto f = Look(id)) {
        // Calling an empty std::function throws, so an empty curve must not get as far as being
        // played.
        if (!curve) {
            LogWarning("SetEase was given an empty curve; the tween keeps its ease");
            return;
        }
        f.record->Extras().customEase = std::move(curve);
        f.record->customEase = true;
    }
}

void SetDelay(TweenId id, float seconds) {
    if (auto f = Look(id)) {
        if (!f.system->Configurable(id, "SetDelay") || !Unplaced(*f.record, "SetDelay")) return;
        // Negative, infinite and NaN delays all become 0; NaN fails the first comparison.
        f.record->delay = seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0f;
    }
}

void SetLoops(TweenId id, int loops, LoopType type) {
    if (auto f = Look(id)) {
        if (!Unplaced(*f.record, "SetLoops")) return;
        // Any negative count is stored as -1 and 0 becomes 1, so -5 means endless. Elapsed and
        // Duration rely on this when they multiply by the count.
        f.record->loops = loops < 0 ? -1 : std::max(1, loops);
        f.record->loopType = type;
    }
}

void SetUpdate(TweenId id, bool unscaledTime) {
    if (auto f = Look(id)) f.record->unscaled = unscaledTime;
}

void SetTarget(TweenId id, Object* target) {
    if (auto f = Look(id)) {
        TweenRecord& r = *f.record;
        r.target = target;
        r.hasTarget = target != nullptr;
        // For a component the owner is remembered too. The cast gives null for a null target or
        // any other kind of object, which clears an owner left by an earlier target.
        auto* component = dynamic_cast<Component*>(target);
        r.targetOwner = component ? &component->Owner() : nullptr;
    }
}

void SetRelative(TweenId id, bool relative) {
    if (auto f = Look(id)) {
        if (!f.system->Configurable(id, "SetRelative")) return;
        // Once From has captured its values, a change of this flag is refused and the old setting
        // stays.
        if (f.record->fromCaptured) {
            LogWarning("SetRelative must come before From(); it was ignored");
            return;
        }
        f.record->relative = relative;
    }
}

void From(TweenId id, bool applyNow) {
    if (auto f = Look(id)) f.system->From(id, applyNow);
}

void SetAutoKill(TweenId id, bool autoKill) {
    if (auto f = Look(id)) f.record->autoKill = autoKill;
}

void SetId(TweenId id, std::string name) {
    if (auto f = Look(id)) f.record->Extras().id = std::move(name);
}

// Each event has one slot: a second OnComplete replaces the first, and an empty function removes
// it.
void SetCallback(TweenId id, Callback which, std::function<void()> fn) {
    if (auto f = Look(id)) {
        TweenCallbacks& c = f.record->Extras().callbacks;
        switch (which) {
            case Callback::Start:
                c.onStart = std::move(fn);
                break;
            case Callback::Update:
                c.onUpdate = std::move(fn);
                break;
            case Callback::StepComplete:
                c.onStepComplete = std::move(fn);
                break;
            case Callback::Complete:
                c.onComplete = std::move(fn);
                break;
            case Callback::Kill:
                c.onKill = std::move(fn);
                break;
        }
    }
}

void Kill(TweenId id, bool complete) {
    if (auto f = Look(id)) f.system->Kill(id, complete);
}

void Complete(TweenId id) {
    if (auto f = Look(id)) f.system->Complete(id);
}

void Pause(TweenId id) {
    if (auto f = Look(id)) f.record->playing = false;
}

// Only sets the flag. A completed tween stays completed, so IsPlaying still answers false for it
// until it is restarted or rewound.
void Play(TweenId id) {
    if (auto f = Look(id)) f.record->playing = true;
}

void Restart(TweenId id) {
    if (auto f = Look(id)) f.system->Restart(id);
}

void Rewind(TweenId id) {
    if (auto f = Look(id)) f.system->Rewind(id);
}

void Goto(TweenId id, float seconds, bool andPlay) {
    if (auto f = Look(id)) f.system->Goto(id, seconds, andPlay);
}

bool IsActive(TweenId id) {
    // Paused tweens, and finished ones kept by autoKill off, still resolve and count as active.
    return static_cast<bool>(Look(id));
}

bool IsPlaying(TweenId id) {
    auto f = Look(id);
    return f && f.record->playing && !f.record->completed;
}

float Elapsed(TweenId id, bool includeLoops) {
    auto f = Look(id);
    if (!f) return 0.0f;
    const TweenRecord& r = *f.record;
    // The position includes the delay, so it is negative after the subtraction while the tween
    // still waits, and that counts as 0.
    double played = std::max(0.0, r.position - r.delay);
    // With 3 loops of 2 s, a delay of 0.5 and a position of 7, the 6.5 s played are cut to 6.
    if (r.loops >= 0) played = std::min(played, static_cast<double>(r.duration) * r.loops);
    if (includeLoops) return static_cast<float>(played);
    // A finished tween reports a full loop; subtracting its completed loops below would give 0.
    if (r.completed || r.duration <= 0.0f) return r.duration;
    // With loops of 2 s, 5 s played and 2 loops completed, this gives 1 s.
    return static_cast<float>(played - static_cast<double>(r.duration) * r.completedLoops);
}

float Duration(TweenId id, bool includeLoops) {
    auto f = Look(id);
    if (!f) return 0.0f;
    const TweenRecord& r = *f.record;
    if (!includeLoops) return r.duration;
    // Checked first, as multiplying by the stored -1 would give a negative length.
    if (r.loops < 0) return std::numeric_limits<float>::infinity();
    return r.duration * static_cast<float>(r.loops);
}

float Delay(TweenId id) {
    auto f = Look(id);
    return f ? f.record->delay : 0.0f;
}

int CompletedLoops(TweenId id) {
    auto f = Look(id);
    return f ? f.record->completedLoops : 0;
}

}  // namespace tb::detail::TweenOps
