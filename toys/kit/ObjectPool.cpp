/*
 * Hands out scene objects made from one prefab and takes them back for reuse, keeping for each an
 * entry with its starting pose, a use number and an idle mark. Both Get overloads go through Take,
 * which drops dead entries, then wakes an idle object or makes a new one. Release stops what the
 * last use left running, deactivates the object and restores its pose. ReleaseAfter, Prewarm and
 * ReleaseAll go through Release, so `onReset` runs for them too.
 */
#include "toys/kit/ObjectPool.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Str.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/tween/Tweens.h"
#include "toys/kit/Weak.h"

namespace toykit {

namespace {

// Everything its last use may have left running: tweens aimed at the object or any component of
// its tree, timed calls on those components, and motion of its bodies.
void StopLastUse(tb::SceneObject& object) {
    // The visit below passes only components, so a tween aimed at the object itself needs its own
    // call.
    tb::Tweens::Kill(&object);
    object.VisitComponentsInChildren(true, [](tb::Component* c) {
        tb::Tweens::Kill(c);
        c->CancelTimedCalls();
        if (auto* body = dynamic_cast<tb::Rigidbody*>(c)) {
            body->SetVelocity(tb::Vector3::zero());
            body->SetAngularVelocity(tb::Vector3::zero());
        } else if (auto* body2D = dynamic_cast<tb::Rigidbody2D*>(c)) {
            body2D->SetVelocity(tb::Vector2::zero());
            body2D->SetAngularVelocity(0.0f);
        }
        return true;
    });
}

}  // namespace

tb::SceneObject* ObjectPool::Get() {
    return Take(nullptr, nullptr);
}

tb::SceneObject* ObjectPool::Get(tb::Vector3 position, tb::Quaternion rotation) {
    return Take(&position, &rotation);
}

tb::SceneObject* ObjectPool::Take(const tb::Vector3* position, const tb::Quaternion* rotation) {
    // Past this point an idle entry has a live object, which is why the pointer read from the
    // oldest one is used unchecked.
    Prune();
    Entry* oldest = nullptr;
    for (Entry& e : entries_) {
        // `idleSince` is a release number, not a time: objects released as 1 and 2 come back out
        // in that order.
        if (e.idle && (!oldest || e.idleSince < oldest->idleSince)) oldest = &e;
    }
    if (oldest) {
        tb::SceneObject* object = oldest->object.Get();
        oldest->idle = false;
        ++oldest->use;
        if (position) object->GetTransform().SetPositionAndRotation(*position, *rotation);
        object->SetActive(true);
        return object;
    }
    if (!prefab) {
        tb::LogOnce("ObjectPool.NoPrefab", tb::LogLevel::Error,
                    tb::Str("ObjectPool on ", Owner().Path(), " has no prefab"));
        return nullptr;
    }
    tb::SceneObject* object = nullptr;
    {
        // Placed before its components wake, as an instantiation at a pose would be.
        tb::BuildScope scope;
        object = prefab.Instantiate(parent.Get());
        if (!object) return nullptr;
        const tb::Transform& t = object->GetTransform();
        // Recorded before the requested pose is applied: an object made at x = 5 from a prefab at
        // x = 0 goes back to 0 on release.
        entries_.push_back(
            {object, t.Parent(), t.LocalPosition(), t.LocalRotation(), t.LocalScale(), 1, false, 0});
        if (position) object->GetTransform().SetPositionAndRotation(*position, *rotation);
    }
    return object;
}

bool ObjectPool::Release(tb::SceneObject* object) {
    Entry* entry = Find(object);
    if (!entry) {
        if (object) {
            tb::LogOnce("ObjectPool.Foreign", tb::LogLevel::Warning,
                        tb::Str("ObjectPool on ", Owner().Path(),
                                " was given back an object it did not make (", object->Name(), ")"));
        }
        return false;
    }
    // An object about to be destroyed is refused and stays marked in use until Take prunes its
    // entry.
    if (entry->idle || object->IsDestroyPending()) return false;
    entry->idle = true;
    entry->idleSince = ++releases_;
    StopLastUse(*object);
    object->SetActive(false);
    tb::Transform& t = object->GetTransform();
    // The parent goes back first because the three values below are local to it.
    if (t.Parent() != entry->parent.Get()) t.SetParent(entry->parent.Get(), false);
    t.SetLocalPosition(entry->localPosition);
    t.SetLocalRotation(entry->localRotation);
    t.SetLocalScale(entry->localScale);
    // Runs last so that what the toy sets is not overwritten by the pose restored above.
    if (onReset) onReset(*object);
    return true;
}

void ObjectPool::ReleaseAfter(tb::SceneObject* object, float seconds) {
    const Entry* entry = Find(object);
    if (!entry || entry->idle) return;
    tb::Ref<tb::SceneObject> ref(object);
    // Say an object on use 1 is released by hand and taken again before the delay ends: the timer
    // then finds use 2, not 1, and leaves it alone.
    const uint64_t use = entry->use;
    CallLater("ObjectPool.Release", seconds, Weak(this, [ref, use](ObjectPool& pool) {
                  const Entry* e = pool.Find(ref.Get());
                  if (e && !e->idle && e->use == use) pool.Release(ref.Get());
              }));
}

// With 3 objects, 2 of them idle, Prewarm(5) takes the 2 idle ones, then makes 2 more, gives back
// those 4 and returns 2.
size_t ObjectPool::Prewarm(size_t count) {
    std::vector<tb::SceneObject*> made;
    const size_t before = Count();
    if (before >= count || !prefab) return 0;
    // Take every idle one too, so the ones made are new rather than the idle handed out again.
    for (size_t have = before; have < count;) {
        tb::SceneObject* object = Get();
        if (!object) break;
        made.push_back(object);
        if (Count() > have) have = Count();
    }
    for (tb::SceneObject* object : made) Release(object);
    return Count() - before;
}

size_t ObjectPool::ReleaseAll() {
    // Collected first, because Release runs `onReset`, which may call back into the pool and
    // change `entries_` during the loop.
    std::vector<tb::SceneObject*> inUse;
    for (const Entry& e : entries_) {
        if (!e.idle && e.object) inUse.push_back(e.object.Get());
    }
    size_t released = 0;
    for (tb::SceneObject* object : inUse) released += Release(object) ? 1 : 0;
    return released;
}

// Entries of destroyed objects stay in the list until the next Take, so only live references are
// counted.
size_t ObjectPool::Count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const Entry& e) { return static_cast<bool>(e.object); }));
}

size_t ObjectPool::IdleCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.object && e.idle; }));
}

bool ObjectPool::Owns(const tb::SceneObject* object) const {
    return object && std::any_of(entries_.begin(), entries_.end(),
                                 [object](const Entry& e) { return e.object.Get() == object; });
}

ObjectPool::Entry* ObjectPool::Find(const tb::SceneObject* object) {
    // Without this, null would match an entry whose object is gone.
    if (!object) return nullptr;
    for (Entry& e : entries_) {
        if (e.object.Get() == object) return &e;
    }
    return nullptr;
}

void ObjectPool::Prune() {
    // Objects the toy destroyed itself simply leave the pool.
    std::erase_if(entries_, [](const Entry& e) { return !e.object || e.object->IsDestroyPending(); });
}

void ObjectPool::OnDestroy() {
    for (const Entry& e : entries_) tb::Destroy(e.object);
    entries_.clear();
}

void ObjectPool::DumpFields(nlohmann::json& out) const {
    out["count"] = Count();
    out["idle"] = IdleCount();
}

}  // namespace toykit
