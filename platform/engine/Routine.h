#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace tb {

class Component;
class RoutineScheduler;
class Routine;

// What a suspended routine waits for. Set by the awaitables below, read by the scheduler.
struct RoutineWait {
    enum class Kind : uint8_t { None, NextFrame, GameSeconds, RealSeconds, Until, EndOfFrame };
    Kind kind = Kind::None;
    double until = 0;              // absolute time for the two seconds kinds
    int64_t afterFrame = 0;        // never resumed on the frame it suspended in
    std::function<bool()> predicate;
};

namespace detail {

struct RoutinePromise;

// State shared by the chain of nested routines of one started routine: the innermost one that is
// currently suspended, and what it waits for.
struct RoutineChain {
    std::coroutine_handle<RoutinePromise> leaf;
    RoutineWait wait;
};

struct RoutinePromise {
    RoutineChain* chain = nullptr;
    std::coroutine_handle<RoutinePromise> parent;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
            RoutinePromise& p = h.promise();
            if (p.parent) {
                p.chain->leaf = p.parent;
                return p.parent;
            }
            if (p.chain) p.chain->leaf = {};
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
    Routine get_return_object() noexcept;
};

}  // namespace detail

// A frame-stepped routine: a C++20 coroutine started on a component with StartRoutine. It runs at
// once up to its first co_await, like the routines the toys were designed around, then resumes in
// the routine phase of later frames. It stops when its host is destroyed or deactivated.
// Parameters are captured by value: a routine outlives the call that made it.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a nested step of the caller; the caller continues when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) noexcept {
        promise_type& p = handle_.promise();
        p.parent = caller;
        p.chain = caller.promise().chain;
        p.chain->leaf = handle_;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }
    std::coroutine_handle<promise_type> handle_;
};

inline Routine detail::RoutinePromise::get_return_object() noexcept {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

// Identifies a started routine so it can be stopped; 0 means none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// The awaitables. Each records its wait in the chain and suspends back to the scheduler.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) noexcept;
    void await_resume() const noexcept {}
};

// Resume in the next frame's routine phase.
WaitAwaiter NextFrame();
// Resume once this many seconds of game (scaled) time have passed; 0 or less still waits a frame.
WaitAwaiter Seconds(float seconds);
// Like Seconds, on the real-time clock, so it ends even while the game is paused by time scale 0.
WaitAwaiter RealSeconds(float seconds);
namespace detail {
WaitAwaiter UntilPredicate(std::function<bool()> predicate);
WaitAwaiter WhilePredicate(std::function<bool()> predicate);

// g++ 12 destroys a lambda that is a temporary inside a co_await expression twice, so a predicate
// whose captures have destructors (a Ref, a shared_ptr, a string) would release them twice. Only
// closures with trivially destructible captures (this, pointers, numbers) or named predicates get
// through; anything else is a compile error here instead of a corrupted heap at run time.
template <class F>
constexpr bool kSafeAwaitPredicate =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
}  // namespace detail

// Resume as soon as the predicate holds; checked now, then once per frame.
template <class F>
WaitAwaiter Until(F&& predicate) {
    static_assert(detail::kSafeAwaitPredicate<F>,
                  "capture pointers (not Refs, shared_ptrs or strings) in a predicate written inside co_await, "
                  "or name the predicate first");
    return detail::UntilPredicate(std::function<bool()>(std::forward<F>(predicate)));
}
// Resume while the predicate no longer holds (the negation of Until).
template <class F>
WaitAwaiter While(F&& predicate) {
    static_assert(detail::kSafeAwaitPredicate<F>,
                  "capture pointers (not Refs, shared_ptrs or strings) in a predicate written inside co_await, "
                  "or name the predicate first");
    return detail::WhilePredicate(std::function<bool()>(std::forward<F>(predicate)));
}
// Resume after this frame has been drawn and presented.
WaitAwaiter EndOfFrame();

}  // namespace tb
