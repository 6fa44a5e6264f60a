/*
 * Runs coroutines as frame-stepped routines. An awaitable made here carries a RoutineWait;
 * suspending moves it into the chain of the started routine, where Due reads it on later ticks.
 * Start runs a routine up to its first suspension, then Tick and TickEndOfFrame pick the due
 * entries and Resume continues the innermost routine of each. Kill marks entries stopped, and
 * Compact erases them once no tick is walking the list, so that indexes hold during a pass.
 */
#include "platform/engine/Routine.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"

namespace tb {

// A nested routine that throws also just ends: nothing is rethrown into its caller, which
// continues after its co_await.
void detail::RoutinePromise::unhandled_exception() noexcept {
    // A failing routine ends; the game goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("A routine ended with an exception: ") + e.what());
    } catch (...) {
        LogError("A routine ended with an unknown exception");
    }
}

namespace {

const TimeState* CurrentClock() {
    Engine* e = Engine::Current();
    return e ? &e->Clock() : nullptr;
}

}  // namespace

// A predicate that already holds skips suspension altogether; an empty one suspends, and Due lets
// it through on a later frame.
bool WaitAwaiter::await_ready() const noexcept {
    if (wait.kind == RoutineWait::Kind::Until) return wait.predicate && wait.predicate();
    return false;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) noexcept {
    detail::RoutineChain* chain = h.promise().chain;
    if (!chain) return;
    chain->wait = std::move(wait);
    // Due compares against this frame: a timed wait made in frame 10 ends in frame 11 at the
    // earliest, even if its time is already up.
    if (const TimeState* t = CurrentClock()) chain->wait.afterFrame = t->frameCount;
}

WaitAwaiter NextFrame() { return WaitAwaiter{RoutineWait{RoutineWait::Kind::NextFrame, 0, 0, {}}}; }

// The deadline is fixed when this is called: at game time 2.0, Seconds(0.5) is due at 2.5.
WaitAwaiter Seconds(float seconds) {
    const TimeState* t = CurrentClock();
    return WaitAwaiter{RoutineWait{RoutineWait::Kind::GameSeconds, (t ? t->time : 0) + seconds, 0, {}}};
}

WaitAwaiter RealSeconds(float seconds) {
    const TimeState* t = CurrentClock();
    return WaitAwaiter{RoutineWait{RoutineWait::Kind::RealSeconds, (t ? t->realtime : 0) + seconds, 0, {}}};
}

WaitAwaiter detail::UntilPredicate(std::function<bool()> predicate) {
    return WaitAwaiter{RoutineWait{RoutineWait::Kind::Until, 0, 0, std::move(predicate)}};
}

WaitAwaiter detail::WhilePredicate(std::function<bool()> predicate) {
    // The inversion makes an empty predicate count as no longer holding, so the wait ends at once.
    return UntilPredicate([p = std::move(predicate)] { return !p || !p(); });
}

WaitAwaiter EndOfFrame() { return WaitAwaiter{RoutineWait{RoutineWait::Kind::EndOfFrame, 0, 0, {}}}; }

// ---- scheduler --------------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine, const TimeState& time) {
    (void)time;
    if (!routine.Valid()) return {};
    Entry e;
    e.id = nextId_++;
    e.host = Ref<Component>(host);
    e.hostKey = host;
    // Held by pointer so that the promise's link to the chain survives entries_ reallocating.
    e.chain = std::make_unique<detail::RoutineChain>();
    e.root = routine.Release();
    e.root.promise().chain = e.chain.get();
    e.chain->leaf = e.root;
    const uint64_t id = e.id;
    entries_.push_back(std::move(e));
    Resume(entries_.size() - 1);
    // Resume may have finished or stopped it; report an empty handle then.
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == id; });
    if (it == entries_.end() || it->stopped) return {};
    return RoutineHandle{id};
}

void RoutineScheduler::Resume(size_t index) {
    // Copied out before resuming, since routines started or stopped inside leaf.resume() can move
    // or shift the entries.
    const uint64_t id = entries_[index].id;
    std::coroutine_handle<detail::RoutinePromise> leaf = entries_[index].chain->leaf;
    // Cleared before resuming, as the routine stores its next wait during the call.
    entries_[index].chain->wait = RoutineWait{};
    const uint64_t outer = running_;
    running_ = id;
    if (leaf && !leaf.done()) leaf.resume();
    running_ = outer;
    // The vector may have grown while it ran; find the entry again.
    Entry* e = nullptr;
    if (index < entries_.size() && entries_[index].id == id) {
        e = &entries_[index];
    } else {
        for (auto& x : entries_) {
            if (x.id == id) e = &x;
        }
    }
    if (!e) return;
    // A root that ended has an empty leaf; a stop requested while it ran was only marked, and is
    // carried out here.
    if (e->stopped || !e->chain->leaf || e->root.done()) Kill(*e);
}

void RoutineScheduler::Kill(Entry& e) {
    if (!e.root) {
        e.stopped = true;
        return;
    }
    e.stopped = true;
    needsCompact_ = true;
    if (running_ == e.id) return;  // destroyed by Resume once it suspends
    auto root = std::exchange(e.root, {});
    root.destroy();  // also destroys nested routines held in its frame
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& e : entries_) {
        if (e.id == handle.id && !e.stopped) Kill(e);
    }
    // During a tick, erasing would shift the entries under its index; the tick compacts at its
    // end.
    if (ticking_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component* host) {
    bool any = false;
    for (auto& e : entries_) {
        if (e.hostKey == host && !e.stopped) {
            Kill(e);
            any = true;
        }
    }
    if (any && ticking_ == 0) Compact();
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) {
        if (e.root) {
            auto root = std::exchange(e.root, {});
            root.destroy();
        }
    }
    entries_.clear();
}

bool RoutineScheduler::Due(const Entry& e, const TimeState& t, bool endOfFrame) const {
    const RoutineWait& w = e.chain->wait;
    // End-of-frame waits skip the frame check below, so one made during Tick can end in a
    // TickEndOfFrame of the same frame.
    if (endOfFrame) return w.kind == RoutineWait::Kind::EndOfFrame;
    if (w.kind == RoutineWait::Kind::EndOfFrame) return false;
    if (t.frameCount <= w.afterFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            // The small tolerance absorbs floating-point rounding: with a deadline of 2.5, a time
            // of 2.4999995 is already enough.
            return t.time + 1e-6 >= w.until;
        case RoutineWait::Kind::RealSeconds:
            return t.realtime + 1e-6 >= w.until;
        case RoutineWait::Kind::Until:
            return !w.predicate || w.predicate();
        case RoutineWait::Kind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineScheduler::Tick(const TimeState& time) {
    ++ticking_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.stopped) continue;
        if (!e.host) {  // host destroyed without telling us
            Kill(e);
            continue;
        }
        if (Due(e, time, false)) Resume(i);
    }
    --ticking_;
    if (ticking_ == 0) Compact();
}

void RoutineScheduler::TickEndOfFrame(const TimeState& time) {
    ++ticking_;
    // The bound matters here: a routine started in this pass that awaits EndOfFrame would
    // otherwise be resumed again within the same pass.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.stopped || !e.host) continue;
        if (Due(e, time, true)) Resume(i);
    }
    --ticking_;
    if (ticking_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    for (auto& e : entries_) {
        // A routine that stopped itself outside a tick is still running here, so its root stays
        // and its entry survives the erase; the Kill in Resume sets needsCompact_ again.
        if (e.stopped && e.root && running_ != e.id) {
            auto root = std::exchange(e.root, {});
            root.destroy();
        }
    }
    std::erase_if(entries_, [&](const Entry& e) { return e.stopped && !e.root; });
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

size_t RoutineScheduler::CountFor(const Component* host) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [&](const Entry& e) { return !e.stopped && e.hostKey == host; }));
}

}  // namespace tb
