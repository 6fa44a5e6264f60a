#pragma once

#include <utility>

#include "platform/engine/Ref.h"

namespace toykit {

// A class-wide "instance" field, as a toy's controller sets on its first frame and its parts read:
//     static inline toykit::ClassInstance<MemoryController> instance;
//     instance.Set(this);                                            // in Start
//     instance.If([](MemoryController& c) { c.PlayAudioFlipFail(); });
// It is weak: once the instance is destroyed it reads as none, so a part left over from an
// earlier visit, or a lookup after a scene load, never reaches a dead controller. Clear(this)
// from an instance that is going clears the field only if it still holds that instance, so a
// new one that has already taken over keeps it.
template <class T>
class ClassInstance {
public:
    void Set(T* instance) { ref_ = tb::Ref<T>(instance); }
    void Clear(const T* instance) {
        if (ref_.Get() == instance) ref_.Reset();
    }
    void Clear() { ref_.Reset(); }

    // Null once the instance is gone.
    T* Get() const { return ref_.Get(); }
    explicit operator bool() const { return ref_.Get() != nullptr; }
    // Calls `fn` with the instance, if there is one; says whether there was.
    template <class Fn>
    bool If(Fn&& fn) const {
        T* instance = ref_.Get();
        if (!instance) return false;
        std::forward<Fn>(fn)(*instance);
        return true;
    }

private:
    tb::Ref<T> ref_;
};

}  // namespace toykit
