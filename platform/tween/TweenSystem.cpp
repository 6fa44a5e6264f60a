/*
 * Moves tweens through time and runs their callbacks. Animate advances the top-level tweens, Seek
 * turns a position into a loop and a fraction, and Show writes the value or, for a sequence,
 * drives the children, which come back through Seek. Callbacks may kill, move or create tweens in
 * the middle of this, so Seek and Drive ask Ours whether their update still counts before going
 * on. A kill only marks the record and queues it; Collect frees the slot later, which keeps
 * references valid up the call stack.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenValues.h"

namespace tb {

using detail::SequenceItem;
using detail::TweenCallbacks;
using detail::TweenChannel;
using detail::TweenId;
using detail::TweenMotion;
using detail::TweenRecord;
using detail::TweenState;

namespace {

// Finding the system is on the path of every handle call, so the last answer is kept. The system
// forgets it when it dies, so it can never point at a dead one.
TweenSystem* cachedSystem = nullptr;
// Find trusts the cached system only while this is still the current engine.
Engine* cachedEngine = nullptr;

// Frame deltas are floats and add up with rounding; a loop that ends within this much of a frame
// boundary ends on that frame instead of one frame late.
constexpr double EndSlack = 1e-5;

struct Place {
    int loop = 0;
    float frac = 0;
    bool finished = false;
    int completedLoops = 0;
};

Place Locate(const TweenRecord& r, double t) {
    Place p;
    // No length to divide by: a finite tween finishes all its loops at once, an endless one
    // completes one loop per update.
    if (r.duration <= 0.0f) {
        p.frac = 1.0f;
        if (r.loops < 0) {
            p.loop = r.completedLoops;
            p.completedLoops = r.completedLoops + 1;
        } else {
            p.loop = r.loops - 1;
            p.finished = true;
            p.completedLoops = r.loops;
        }
        return p;
    }
    const double d = r.duration;
    if (r.loops >= 0 && t + EndSlack >= d * r.loops) {
        p.loop = r.loops - 1;
        p.frac = 1.0f;
        p.finished = true;
        p.completedLoops = r.loops;
        return p;
    }
    // t is never negative, so truncation is the floor (and far cheaper than calling it).
    const double loops = std::min((t + EndSlack) * r.inverseDuration, 1e9);
    const auto n = static_cast<int>(loops);
    p.loop = n;
    // The slack can round up to a loop that begins just after t, which makes the difference
    // slightly negative; the clamp shows that loop's start.
    p.frac = static_cast<float>(std::clamp((t - n * d) * r.inverseDuration, 0.0, 1.0));
    p.completedLoops = n;
    return p;
}

bool IsTransformChannel(TweenChannel c) {
    return c != TweenChannel::None && c != TweenChannel::Custom;
}

// Mutes Fire and the sequence callbacks in Drive for as long as it lives. It is a count, not a
// flag, so the end of an inner scope does not unmute an outer one. onKill does not go through Fire
// and is not muted.
class Silence {
public:
    explicit Silence(int& depth) : depth_(depth) { ++depth_; }
    ~Silence() { --depth_; }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;

private:
    int& depth_;
};

}  // namespace

// ---- finding and installing ----------------------------------------------------------------------

TweenSystem::~TweenSystem() {
    // The cache may by now hold another engine's system, which has to stay.
    if (cachedSystem == this) {
        cachedSystem = nullptr;
        cachedEngine = nullptr;
    }
    DropEverything();
}

TweenSystem& TweenSystem::Install(Engine& engine) {
    if (auto* existing = engine.GetSubsystem<TweenSystem>()) return *existing;
    return engine.AddSubsystem(std::make_unique<TweenSystem>());
}

TweenSystem* TweenSystem::Find() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    if (engine == cachedEngine && cachedSystem) return cachedSystem;
    TweenSystem* system = engine->GetSubsystem<TweenSystem>();
    // A miss is not cached, so a system installed later is found by the next call.
    if (system) {
        cachedEngine = engine;
        cachedSystem = system;
    }
    return system;
}

TweenSystem* TweenSystem::Get() {
    if (TweenSystem* system = Find()) return system;
    Engine* engine = Engine::Current();
    if (!engine) {
        LogOnce("tween.no-engine", LogLevel::Error,
                "A tween was asked for with no engine running; it was not made");
        return nullptr;
    }
    return &Install(*engine);
}

// ---- the phase -------------------------------------------------------------------------------------

void TweenSystem::Animate(float dt, float unscaledDt) {
    ++phase_;
    // Tweens made during the phase (by callbacks) lie past this count: they start next frame. The
    // phase stamp keeps a tween switched between scaled and unscaled mid-phase from moving twice.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) Advance(running_[i], dt, false);
    for (size_t i = 0; i < count; ++i) Advance(running_[i], unscaledDt, true);
    // Has to wait for both passes: erasing from running_ would shift the entries under the loops.
    Collect();
}

// Children of a sequence are skipped, as their parent sets their time. A tween that is paused,
// completed or given no time is still checked for a lost target, and then dropped without onKill.
void TweenSystem::Advance(uint32_t index, float dt, bool unscaledPass) {
    TweenRecord& r = pool_[index];
    if (r.state != TweenState::Alive || r.unscaled != unscaledPass || r.lastPhase == phase_ || r.InSequence())
        return;
    r.lastPhase = phase_;
    if (r.playing && !r.completed && dt > 0.0f) {
        Seek(index, r.position + dt);  // which drops it if its target is gone
    } else if (TargetGone(r)) {
        KillNow(index, false);
    }
}

void TweenSystem::Shutdown(Engine& /*engine*/) {
    DropEverything();
}

void TweenSystem::DropEverything() {
    // Children are listed in running_ too; those already killed along with their sequence are
    // passed over by KillNow's state check.
    for (size_t i = 0; i < running_.size(); ++i) KillNow(running_[i], false);
    Collect();
}

void TweenSystem::Collect() {
    if (reclaim_.empty()) return;
    // Dead entries go before any slot is freed. A destructor below could create a tween in a freed
    // slot, and an old entry for that slot would then list the new tween twice.
    std::erase_if(running_, [this](uint32_t i) { return pool_[i].state != TweenState::Alive; });
    // Releasing runs the destructors of whatever the tweens' functions captured, which may kill
    // more tweens; those wait for the next collection.
    std::vector<uint32_t> done;
    done.swap(reclaim_);
    for (uint32_t index : done) pool_.Release(index);
    if (reclaim_.empty()) {
        done.clear();
        reclaim_.swap(done);  // keep the capacity
    }
}

// ---- one tween's time ------------------------------------------------------------------------------

bool TweenSystem::Ours(uint32_t index, uint32_t generation, uint32_t renders) {
    const TweenRecord& r = pool_[index];
    // The generation tells whether the slot still holds the same tween, and renders whether a
    // newer Seek or rewind has overtaken this one. On false the caller must stop without writing
    // to the record.
    return r.state == TweenState::Alive && r.generation == generation && r.renders == renders;
}

// Puts a tween at a position that counts the delay and finished loops. Callbacks come in a fixed
// order: start, update, one step per completed loop, complete. Returns true only if the tween is
// still alive and no other update overtook this one, so false also covers an ordinary auto-kill at
// the end.
bool TweenSystem::Seek(uint32_t index, double position) {
    TweenRecord& r = pool_[index];
    if (r.state != TweenState::Alive) return false;
    if (TargetGone(r)) {
        KillNow(index, false);
        return false;
    }
    const uint32_t generation = r.generation;
    const uint32_t renders = ++r.renders;
    auto ours = [&] { return Ours(index, generation, renders); };

    const double previous = r.position;
    r.position = position;
    if (position < r.delay) {
        // Moved back into its delay (a sequence playing backwards, a rewind): show the start again.
        if (r.started && position < previous) {
            r.completed = false;
            r.completedLoops = 0;
            {
                Silence quiet(silent_);
                if (!Show(index, 0, 0.0f, renders) || !ours()) return false;
            }
            if (r.isSequence) r.shownLoop = -1;  // the next pass starts afresh, callbacks at 0 included
        }
        return true;
    }
    if (!r.started) {
        // Set before Capture and onStart run, so a nested Seek from a callback does not start the
        // tween again, and Configurable already refuses changes.
        r.started = true;
        r.inverseDuration = r.duration > 0.0f ? 1.0 / r.duration : 0.0;
        if (!r.isSequence) {
            detail::TweenValues::Capture(r);
            if (!ours()) return false;
        }
        // Fire returns false when no callback ran, and then nothing can have changed, so the check
        // is skipped.
        if (Fire(index, &TweenCallbacks::onStart) && !ours()) return false;
    }
    const Place place = Locate(r, position - r.delay);
    if (!Show(index, place.loop, place.frac, renders) || !ours()) return false;
    if (Fire(index, &TweenCallbacks::onUpdate) && !ours()) return false;
    // Going back lowers the count silently. Going forward raises it one by one, so a long frame
    // that takes it from 2 to 5 fires onStepComplete three times.
    if (place.completedLoops < r.completedLoops) r.completedLoops = place.completedLoops;
    while (r.completedLoops < place.completedLoops) {
        ++r.completedLoops;
        if (Fire(index, &TweenCallbacks::onStepComplete) && !ours()) return false;
    }
    if (!place.finished) {
        r.completed = false;
        return true;
    }
    // Already reported; a further Seek at the end must not fire onComplete again.
    if (r.completed) return true;
    r.completed = true;
    if (Fire(index, &TweenCallbacks::onComplete) && !ours()) return false;
    // Children stay alive after finishing, because their sequence may loop or rewind and need them
    // again.
    if (r.autoKill && !r.InSequence()) {
        KillNow(index, true);
        return false;
    }
    return true;
}

bool TweenSystem::Show(uint32_t index, int loop, float frac, uint32_t renders) {
    TweenRecord& r = pool_[index];
    // Odd loops mirror the fraction before easing, so the curve itself is retraced: loop 1 at 0.25
    // shows what loop 0 showed at 0.75.
    const bool backwards = r.loopType == LoopType::Yoyo && (loop & 1) != 0;
    const float raw = backwards ? 1.0f - frac : frac;
    const float eased = Eased(r, raw);
    if (r.isSequence) {
        // An ease may go beyond 0..1, but a timeline has nothing outside its own length.
        const float timeline = std::clamp(eased * r.duration, 0.0f, r.duration);
        return DriveSequence(index, loop, timeline, renders);
    }
    detail::TweenValues::Apply(r, eased, r.loopType == LoopType::Incremental ? loop : 0);
    return true;
}

float TweenSystem::Eased(TweenRecord& r, float raw) const {
    if (r.customEase) {
        const auto& curve = r.Extras().customEase;
        // The flag can be set while the function is empty; progress is then linear.
        return curve ? curve(raw) : raw;
    }
    return EvaluateEase(r.ease, raw, r.overshoot, r.period);
}

bool TweenSystem::TargetGone(const TweenRecord& r) const {
    if (IsTransformChannel(r.channel)) {
        const Transform* t = r.subject.Get();
        if (!t || t->IsDestroyPending() || t->Owner().IsDestroyPending()) return true;
    }
    // A null reference alone could also mean that no target was ever set, so the flag decides
    // whether one has been lost.
    if (r.hasTarget) {
        const Object* o = r.target.Get();
        if (!o || o->IsDestroyPending()) return true;
        if (const SceneObject* owner = r.targetOwner.Get(); owner && owner->IsDestroyPending()) return true;
    }
    return false;
}

// The result says whether a callback ran, not whether the tween survived it; callers follow up
// with Ours.
bool TweenSystem::Fire(uint32_t index, Slot slot) {
    TweenRecord& r = pool_[index];
    if (silent_ != 0 || !r.extras) return false;
    std::function<void()>& stored = r.extras->callbacks.*slot;
    if (!stored) return false;
    // Run a moved-out copy: the callback may replace itself or kill its tween.
    const uint32_t generation = r.generation;
    std::function<void()> fn = std::move(stored);
    // While it runs the slot is empty, so a nested update of the same tween does not call it
    // again.
    stored = nullptr;
    fn();
    // Put back unless the callback installed a new one or the slot has passed to another tween.
    if (!stored && r.generation == generation) stored = std::move(fn);
    return true;
}

// ---- sequences ---------------------------------------------------------------------------------------

bool TweenSystem::DriveSequence(uint32_t index, int loop, float timeline, uint32_t renders) {
    TweenRecord& s = pool_[index];
    const uint32_t generation = s.generation;
    const float length = s.duration;
    const bool yoyo = s.loopType == LoopType::Yoyo;
    // Odd yoyo loops run the timeline from its end to 0.
    auto startOf = [&](int k) { return yoyo && (k & 1) ? length : 0.0f; };
    auto endOf = [&](int k) { return yoyo && (k & 1) ? 0.0f : length; };

    // Continues from the loop and timeline position last shown. A fresh pass also fires callbacks
    // placed exactly at its starting point, which a continued pass has already handled.
    int at = s.shownLoop;
    float from = s.timeline;
    bool fresh = false;
    if (at < 0) {
        at = 0;
        from = 0.0f;
        fresh = true;
    } else if (loop < at) {
        // Back to an earlier loop (Goto, Rewind): everything returns to the start without a word,
        // then moves on to where that loop begins.
        Silence quiet(silent_);
        if (!Drive(index, from, 0.0f, false, renders)) return false;
        at = loop;
        from = startOf(loop);
        if (from > 0.0f && !Drive(index, 0.0f, from, false, renders)) return false;
        fresh = from == 0.0f;
    }
    // Loops passed within one update are played out in full so their callbacks are not lost. For a
    // restarting sequence of length 2, going from loop 0 at 1.5 to loop 2 at 0.5 drives 1.5 to 2,
    // then 0 to 2, then 0 to 0.5, with a silent return to 0 in between.
    while (at < loop) {
        const float end = endOf(at);
        // Recorded before driving, so a callback that moves the sequence continues from the right
        // loop.
        s.shownLoop = at;
        if (!Drive(index, from, end, fresh, renders)) return false;
        ++at;
        // A yoyo turns round where it is. Staying not fresh keeps a callback at the turning point
        // from firing on both sides of it.
        if (yoyo) {
            from = end;
            fresh = false;
        } else {
            Silence quiet(silent_);
            if (!Drive(index, length, 0.0f, false, renders)) return false;
            from = 0.0f;
            fresh = true;
        }
    }
    s.shownLoop = loop;
    if (!Drive(index, from, timeline, fresh, renders)) return false;
    if (!Ours(index, generation, renders)) return false;
    s.timeline = timeline;
    return true;
}

bool TweenSystem::Drive(uint32_t index, float from, float to, bool fresh, uint32_t renders) {
    TweenRecord& s = pool_[index];
    const uint32_t generation = s.generation;
    // A started sequence cannot be edited, so the items stay put while callbacks run.
    std::vector<SequenceItem>& items = s.Extras().items;
    const size_t count = items.size();
    const bool forward = to >= from;
    for (size_t k = 0; k < count; ++k) {
        // Going backwards visits the items in reverse, so where two children write the same value
        // the earlier one writes last and wins.
        SequenceItem& item = items[forward ? k : count - 1 - k];
        // Record how far the pass has come, so a callback that moves the sequence (completes or
        // restarts it) carries on from here rather than repeating what already ran.
        s.timeline = forward ? std::clamp(item.at, from, to) : std::clamp(item.at, to, from);
        if (item.tween.generation == 0) {
            // The starting point is excluded and the end point included, in both directions. A
            // callback at 1 therefore fires once when the timeline goes 0.5, 1, 1.5.
            const bool crossed = forward ? ((from < item.at && item.at <= to) || (fresh && item.at == from))
                                         : (to <= item.at && item.at < from);
            if (crossed && silent_ == 0 && item.callback) {
                item.callback();
                if (!Ours(index, generation, renders)) return false;
            }
            continue;
        }
        // Not reached yet: left alone so that it reads its start values when its turn comes.
        if (forward && to < item.at) continue;
        TweenRecord* child = pool_.Find(item.tween);
        // A child killed on its own is simply passed over, and a backward pass does not start
        // children.
        if (!child || (!forward && !child->started)) continue;
        // For a child at 2 with span 3, timeline 4 gives 2 and timeline 9 gives 3, its end.
        const double local =
            std::clamp(static_cast<double>(to) - item.at, 0.0, static_cast<double>(item.span));
        // An unstarted child already has position 0, so without the started test one whose local
        // time is 0 would not begin.
        if (child->started && child->position == local) continue;
        Seek(item.tween.index, local);
        // The child's own fate does not matter here; only a change to the sequence stops the pass.
        if (!Ours(index, generation, renders)) return false;
    }
    return true;
}

// ---- controls -------------------------------------------------------------------------------------

TweenId TweenSystem::Create(TweenChannel channel, TweenMotion motion, float duration) {
    // Written as a negation so that NaN is caught as well.
    if (!(duration >= 0.0f)) {
        LogWarning("Tween duration ", duration, " is not valid; using 0");
        duration = 0.0f;
    }
    const uint32_t index = pool_.Acquire();
    TweenRecord& r = pool_[index];
    r.channel = channel;
    r.motion = motion;
    r.duration = duration;
    running_.push_back(index);
    ++alive_;
    return {index, r.generation};
}

TweenId TweenSystem::CreateSequence() {
    const TweenId id = Create(TweenChannel::None, TweenMotion::None, 0.0f);
    TweenRecord& r = pool_[id.index];
    r.isSequence = true;
    // Easing the whole timeline is opt-in: by default a sequence's children keep their own timing.
    r.ease = Ease::Linear;
    r.Extras();
    return id;
}

void TweenSystem::KillNow(uint32_t index, bool notify) {
    TweenRecord& r = pool_[index];
    if (r.state != TweenState::Alive) return;
    // Marked first, so a kill from inside a callback returns at the check above. The record itself
    // stays readable until Collect.
    r.state = TweenState::Killed;
    --alive_;
    reclaim_.push_back(index);
    if (r.isSequence && r.extras) {
        for (const SequenceItem& item : r.extras->items) {
            // Children go before the sequence's own onKill, and Find skips those already dead.
            if (pool_.Find(item.tween)) KillNow(item.tween.index, notify);
        }
    }
    if (notify && r.extras && r.extras->callbacks.onKill) {
        std::function<void()> fn = std::move(r.extras->callbacks.onKill);
        r.extras->callbacks.onKill = nullptr;
        fn();
    }
}

void TweenSystem::Kill(TweenId id, bool complete) {
    TweenRecord* r = pool_.Find(id);
    if (!r) return;
    if (complete && !r->InSequence() && !r->completed) {
        CompleteNow(id.index);
        // Completing may already have killed it, through auto-kill or a callback.
        if (!pool_.Find(id)) return;
    }
    KillNow(id.index, true);
}

void TweenSystem::CompleteNow(uint32_t index) {
    TweenRecord& r = pool_[index];
    // An endless tween completes at the end of the loop it is in.
    if (r.loops < 0) r.loops = std::max(1, r.completedLoops + 1);
    Seek(index, r.Span());
}

void TweenSystem::Complete(TweenId id) {
    TweenRecord* r = pool_.Find(id);
    // A child's time belongs to its sequence, so this does nothing for one; Rewind, Restart and
    // Goto keep the same rule.
    if (!r || r->InSequence()) return;
    CompleteNow(id.index);
}

void TweenSystem::RewindNow(uint32_t index) {
    TweenRecord& r = pool_[index];
    // Tells an update still running further up the stack that it has been overtaken.
    const uint32_t renders = ++r.renders;
    r.position = 0;
    r.completed = false;
    r.completedLoops = 0;
    // An unstarted tween has shown nothing to undo. started stays set, so the replay keeps its
    // start values and does not fire onStart again.
    if (r.started && !TargetGone(r)) {
        Silence quiet(silent_);
        if (!Show(index, 0, 0.0f, renders)) return;
    }
    if (r.isSequence) r.shownLoop = -1;  // the next pass starts afresh, callbacks at 0 included
}

void TweenSystem::Rewind(TweenId id) {
    TweenRecord* r = pool_.Find(id);
    if (!r || r->InSequence()) return;
    r->playing = false;
    RewindNow(id.index);
}

void TweenSystem::Restart(TweenId id) {
    TweenRecord* r = pool_.Find(id);
    if (!r || r->InSequence()) return;
    RewindNow(id.index);
    // Rewinding can run a custom ease, so the tween is looked up again before it is touched.
    if (TweenRecord* again = pool_.Find(id)) again->playing = true;
}

void TweenSystem::Goto(TweenId id, float seconds, bool andPlay) {
    TweenRecord* r = pool_.Find(id);
    if (!r || r->InSequence()) return;
    // Set before Seek, so a callback that pauses or resumes the tween has the last word.
    r->playing = andPlay;
    const double end = r->Span();
    // Seconds count from the end of the delay: delay 1 and seconds 2 give position 3. Negative
    // values mean the start of the first loop, and an endless tween has no upper limit.
    Seek(id.index, std::clamp(static_cast<double>(r->delay) + std::max(0.0f, seconds), 0.0, end));
}

bool TweenSystem::Configurable(TweenId id, const char* what) {
    TweenRecord* r = pool_.Find(id);
    if (!r) return false;
    if (r->started) {
        LogWarning(what, " has no effect on a tween that has already started");
        return false;
    }
    return true;
}

void TweenSystem::From(TweenId id, bool applyNow) {
    if (!Configurable(id, "From()")) return;
    TweenRecord& r = pool_[id.index];
    switch (r.motion) {
        case TweenMotion::None:
        case TweenMotion::Punch:
        case TweenMotion::Shake:
        case TweenMotion::Path:
            LogWarning("From() does not apply to sequences, punches, shakes or paths");
            return;
        default:
            break;
    }
    r.reversed = true;
    // fromCaptured keeps a second call from reading back the value the first one applied.
    if (applyNow && !r.fromCaptured && !TargetGone(r)) {
        detail::TweenValues::Capture(r);
        r.fromCaptured = true;
        detail::TweenValues::Apply(r, Eased(r, 0.0f), 0);
    }
}

// ---- many at once ----------------------------------------------------------------------------------

template <class Match>
int TweenSystem::KillMatching(Match match, bool complete) {
    int killed = 0;
    // Only the tweens that exist now: those made by their completion callbacks live on.
    const size_t count = running_.size();
    // Indexed rather than iterated, because a callback may create tweens and make running_
    // reallocate. Kills do not shorten it, since only Collect erases.
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = running_[i];
        TweenRecord& r = pool_[index];
        // Children are neither matched nor counted; they die with their sequence.
        if (r.state != TweenState::Alive || r.InSequence() || !match(r)) continue;
        Kill({index, r.generation}, complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    return KillMatching([target](const TweenRecord& r) { return r.target.Get() == target; }, complete);
}

// Tweens without an id do not match, not even an empty one.
int TweenSystem::KillId(std::string_view id, bool complete) {
    return KillMatching(
        [id](const TweenRecord& r) { return r.extras && !r.extras->id.empty() && r.extras->id == id; },
        complete);
}

int TweenSystem::KillAll(bool complete) {
    return KillMatching([](const TweenRecord&) { return true; }, complete);
}

int TweenSystem::CompleteAll() {
    int completed = 0;
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = running_[i];
        TweenRecord& r = pool_[index];
        if (r.state != TweenState::Alive || r.InSequence() || r.completed) continue;
        CompleteNow(index);
        ++completed;
    }
    return completed;
}

// Only top-level tweens count, so a target used solely by a sequence's children is not reported.
// Without onlyPlaying, paused and completed tweens count while they are alive.
bool TweenSystem::IsTweening(const Object* target, bool onlyPlaying) const {
    if (!target) return false;
    for (uint32_t index : running_) {
        const TweenRecord& r = pool_[index];
        if (r.state != TweenState::Alive || r.InSequence() || r.target.Get() != target) continue;
        if (!onlyPlaying || (r.playing && !r.completed)) return true;
    }
    return false;
}

// ---- building sequences ------------------------------------------------------------------------------

TweenRecord* TweenSystem::Editable(TweenId sequence) {
    TweenRecord* s = pool_.Find(sequence);
    if (!s) return nullptr;  // a killed sequence: calls on it do nothing, like on any dead handle
    if (!s->isSequence) {
        LogError("Sequence call on a tween that is not a sequence");
        return nullptr;
    }
    // Once placed, a sequence is closed too, because its parent stored its span at that moment.
    if (s->started || s->InSequence()) {
        LogError("A sequence cannot change once it has started or been placed in another sequence");
        return nullptr;
    }
    return s;
}

bool TweenSystem::SequenceInsert(TweenId sequence, float at, TweenId tween, bool prepend) {
    TweenRecord* s = Editable(sequence);
    if (!s) return false;
    TweenRecord* c = pool_.Find(tween);
    if (!c) {
        LogWarning("Sequence: the tween to place is no longer alive");
        return false;
    }
    if (tween == sequence || c->InSequence()) {
        LogError("Sequence: a tween can belong to one sequence only, and a sequence not to itself");
        return false;
    }
    if (c->started || c->position > 0.0) {
        LogError("Sequence: the tween has already been playing on its own");
        return false;
    }
    // An endless child would make the span, and with it the sequence's length, infinite.
    if (c->loops < 0) {
        LogWarning("Sequence: a tween in a sequence cannot loop forever; it plays once");
        c->loops = 1;
    }
    if (!(at >= 0.0f)) at = 0.0f;
    c->parent = sequence;
    auto& items = s->Extras().items;
    // Room is made by moving everything back: prepending a span of 2 to a sequence of length 3
    // moves an item at 1 to 3 and makes the length 5.
    if (prepend) {
        const auto span = static_cast<float>(c->Span());
        for (SequenceItem& placed : items) placed.at += span;
        s->duration += span;
        at = 0.0f;
    }
    SequenceItem item;
    item.at = at;
    item.span = static_cast<float>(c->Span());
    item.tween = tween;
    // Searching for the upper bound puts the item after others with the same time, so ties run in
    // the order they were added.
    auto it = std::upper_bound(items.begin(), items.end(), at,
                               [](float t, const SequenceItem& i) { return t < i.at; });
    items.insert(it, std::move(item));
    s->duration = std::max(s->duration, at + static_cast<float>(c->Span()));
    // A sequence keeps the start of its last placed tween here for SequenceLastStart; callbacks
    // leave it alone.
    s->params[0] = at;
    return true;
}

bool TweenSystem::SequenceCallback(TweenId sequence, float at, std::function<void()> callback) {
    TweenRecord* s = Editable(sequence);
    if (!s) return false;
    if (!(at >= 0.0f)) at = 0.0f;
    SequenceItem item;
    item.at = at;
    item.callback = std::move(callback);
    auto& items = s->Extras().items;
    auto it = std::upper_bound(items.begin(), items.end(), at,
                               [](float t, const SequenceItem& i) { return t < i.at; });
    items.insert(it, std::move(item));
    // A callback beyond the end extends the timeline so that it is reached.
    s->duration = std::max(s->duration, at);
    return true;
}

bool TweenSystem::SequenceAppendInterval(TweenId sequence, float seconds) {
    TweenRecord* s = Editable(sequence);
    if (!s) return false;
    // The gap is only extra length with no item behind it. Zero, negative and NaN values add
    // nothing.
    if (seconds > 0.0f) s->duration += seconds;
    return true;
}

bool TweenSystem::SequenceShift(TweenId sequence, float seconds) {
    TweenRecord* s = Editable(sequence);
    if (!s) return false;
    // Nothing to move still counts as success; false means the sequence could not be edited.
    if (!(seconds > 0.0f)) return true;
    for (SequenceItem& item : s->Extras().items) item.at += seconds;
    s->duration += seconds;
    // Moved along with the items, so it still names the same tween's start.
    s->params[0] += seconds;
    return true;
}

float TweenSystem::SequenceLength(TweenId sequence) {
    const TweenRecord* s = pool_.Find(sequence);
    // The length of one loop without the sequence's own delay, or 0 for a dead handle.
    return s ? s->duration : 0.0f;
}

float TweenSystem::SequenceLastStart(TweenId sequence) {
    const TweenRecord* s = pool_.Find(sequence);
    return s ? s->params[0] : 0.0f;
}

}  // namespace tb
