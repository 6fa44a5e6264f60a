#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

// A callback that never calls into a destroyed object. Made from a member function and its
// target, it is called only while the target lives, and two callbacks made from the same method
// on the same target are equal, so a listener removes itself with a freshly made callback.
// Made from a plain function (optionally guarded by an object), it equals only its own copies.
template <class... Args>
class BoundCallback {
public:
    BoundCallback() = default;

    template <class T, class Method>
        requires std::derived_from<T, tb::Object> && std::is_member_function_pointer_v<Method> &&
                 std::invocable<Method, T&, Args...>
    BoundCallback(T* target, Method method)
        : target_(target), targetKey_(target), guarded_(true),
          holder_(target ? std::make_shared<MethodHolder<T, Method>>(method) : nullptr) {}

    // `guard`, when given, ends the callback when it is destroyed (a lambda that captures it).
    explicit BoundCallback(std::function<void(Args...)> fn, tb::Object* guard = nullptr)
        : target_(guard), targetKey_(guard), guarded_(guard != nullptr),
          holder_(fn ? std::make_shared<FunctionHolder>(std::move(fn)) : nullptr) {}

    // Set, and its target (if it has one) still alive.
    bool Alive() const { return holder_ && (!guarded_ || target_.Get() != nullptr); }
    explicit operator bool() const { return Alive(); }

    // Does nothing once the target is gone.
    void operator()(Args... args) const {
        if (!Alive()) return;
        holder_->Invoke(target_.Get(), std::forward<Args>(args)...);
    }

    friend bool operator==(const BoundCallback& a, const BoundCallback& b) {
        if (!a.holder_ || !b.holder_) return !a.holder_ && !b.holder_;
        return a.targetKey_ == b.targetKey_ && a.holder_->Equals(*b.holder_);
    }

private:
    struct Holder {
        virtual ~Holder() = default;
        virtual void Invoke(tb::Object* target, Args... args) const = 0;
        virtual bool Equals(const Holder& other) const = 0;
    };

    template <class T, class Method>
    struct MethodHolder final : Holder {
        explicit MethodHolder(Method m) : method(m) {}
        void Invoke(tb::Object* target, Args... args) const override {
            std::invoke(method, *static_cast<T*>(target), std::forward<Args>(args)...);
        }
        bool Equals(const Holder& other) const override {
            const auto* same = dynamic_cast<const MethodHolder*>(&other);
            return same && same->method == method;
        }
        Method method;
    };

    struct FunctionHolder final : Holder {
        explicit FunctionHolder(std::function<void(Args...)> f) : fn(std::move(f)) {}
        void Invoke(tb::Object*, Args... args) const override { fn(std::forward<Args>(args)...); }
        bool Equals(const Holder& other) const override { return this == &other; }
        std::function<void(Args...)> fn;
    };

    tb::Ref<tb::Object> target_;
    const tb::Object* targetKey_ = nullptr;  // identity only; compared, never dereferenced
    bool guarded_ = false;
    std::shared_ptr<const Holder> holder_;
};
