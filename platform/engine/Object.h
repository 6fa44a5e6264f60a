#pragma once

#include <cstdint>
#include <string>

namespace tb {

class Object;

namespace detail {

// Shared between an object and every Ref to it. The object clears `object` when it dies; the block
// itself lives until the last Ref lets go, so a Ref can always ask whether its target still exists.
// Main thread only, like everything that touches scene objects, hence the plain counter.
struct LifeBlock {
    Object* object = nullptr;
    uint32_t refs = 0;
};

inline void RetainLife(LifeBlock* block) {
    if (block) ++block->refs;
}

// Out of line so the compiler never sees the free next to a later, still-valid release of the
// same block (which it would otherwise report as a use after free).
void FreeLife(LifeBlock* block);

inline void ReleaseLife(LifeBlock* block) {
    if (block && --block->refs == 0 && block->object == nullptr) FreeLife(block);
}

}  // namespace detail

// Base of everything that lives in a scene (objects and their components) and can be referred to
// weakly. Not copyable: identity matters, since Refs, tweens and routines point at it.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint64_t InstanceId() const { return id_; }
    detail::LifeBlock* Life() const { return life_; }

    // True once Destroy was called; the object still exists until the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    Object();

private:
    friend class Engine;
    friend class SceneObject;
    friend class DestroyQueue;

    detail::LifeBlock* life_;
    uint64_t id_;
    bool destroyPending_ = false;
};

// Number of engine objects alive in this process; tests use it to prove that nothing leaks.
uint64_t LiveObjectCount();

}  // namespace tb
