#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/engine/Ref.h"

namespace toykit {

// A callable that forwards to `fn` while `owner` lives and does nothing once it is gone, for the
// callbacks a toy hands to tweens, timed calls, buttons and other components that may outlive it.
// `fn` is a member function of the owner, or a callable that takes the owner first, or one that
// takes only the call's own arguments (the owner then just guards it):
//     pop->OnEnter(toykit::Weak(this, &Controller::Func_AutoRotate));
//     tb::Tweens::Value(0, 1, 0.25f, toykit::Weak(this, [](Controller& c, float v) { c.Turn(v); }));
// Results are dropped: a call that may be skipped has nothing to return.
template <class T, class Fn>
class WeakCall {
public:
    WeakCall(T* owner, Fn fn) : owner_(owner), fn_(std::move(fn)) {}

    template <class... Args>
    requires std::invocable<const Fn&, T&, Args...> || std::invocable<const Fn&, Args...>
    void operator()(Args&&... args) const {
        T* owner = owner_.Get();
        if (!owner) return;
        if constexpr (std::invocable<const Fn&, T&, Args...>) {
            std::invoke(fn_, *owner, std::forward<Args>(args)...);
        } else {
            std::invoke(fn_, std::forward<Args>(args)...);
        }
    }

    // The owner still lives, so a call would go through.
    bool Alive() const { return static_cast<bool>(owner_); }

private:
    tb::Ref<T> owner_;
    Fn fn_;
};

template <class T, class Fn>
WeakCall<T, std::decay_t<Fn>> Weak(T* owner, Fn&& fn) {
    return WeakCall<T, std::decay_t<Fn>>(owner, std::forward<Fn>(fn));
}

}  // namespace toykit
