#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/Object.h"

namespace tb {

[[noreturn]] void FailEmptyRef(const char* typeName);

// A weak handle to a scene object or component. It compares equal to nullptr once its target has
// been destroyed, which is what lets class-wide instances, tween targets, routine hosts and
// callbacks survive scene loads without dangling.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : block_(target ? static_cast<const Object*>(target)->Life() : nullptr), ptr_(target) {
        detail::RetainLife(block_);
    }
    Ref(T& target) : Ref(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    Ref(const Ref& other) : block_(other.block_), ptr_(other.ptr_) { detail::RetainLife(block_); }
    Ref(Ref&& other) noexcept : block_(other.block_), ptr_(other.ptr_) {
        other.block_ = nullptr;
        other.ptr_ = nullptr;
    }
    Ref& operator=(const Ref& other) {
        if (this != &other) {
            detail::RetainLife(other.block_);
            detail::ReleaseLife(block_);
            block_ = other.block_;
            ptr_ = other.ptr_;
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            detail::ReleaseLife(block_);
            block_ = other.block_;
            ptr_ = other.ptr_;
            other.block_ = nullptr;
            other.ptr_ = nullptr;
        }
        return *this;
    }
    ~Ref() { detail::ReleaseLife(block_); }

    T* Get() const { return block_ && block_->object ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        if (!p) FailEmptyRef(typeid(T).name());
        return p;
    }
    T& operator*() const { return *operator->(); }

    void Reset() { *this = Ref(); }

    // Refs compare by target, and a dead target compares equal to nullptr.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    detail::LifeBlock* block_ = nullptr;
    T* ptr_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace tb
