#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace tb {
class SceneObject;
class Transform;
}  // namespace tb

namespace toykit {

// Reuses the objects a toy spawns again and again (cracks, projectiles, bursts, fish), so a toy
// played for an hour holds as many as it needed at once. Objects come from `prefab`; one taken
// with Get is active, one given back with Release is inactive and reset:
//   - the tweens aimed at it or its components are killed and its components' timed calls
//     cancelled (its routines stop with the deactivation), so nothing from its last use reaches
//     its next one;
//   - its rigid bodies stand still;
//   - its parent, local position, turn and scale are those the prefab gave it;
//   - then `onReset` runs, for what only the toy knows (a colour, a counter).
// ReleaseAfter gives an object back after a delay on the game clock, unless it was given back
// (and perhaps taken again) in the meantime. Destroying the pool destroys every object it made,
// in use or not; a scene load does it with the scene.
class ObjectPool : public tb::Component {
public:
    // Set in the scene.
    tb::Prefab prefab;
    // Where new objects go; none: the scene's root.
    tb::Ref<tb::Transform> parent;
    std::function<void(tb::SceneObject&)> onReset;

    // An idle object (the longest idle first), or a new one; null when the prefab makes none.
    tb::SceneObject* Get();
    // The same, placed at a world position and turn before it wakes.
    tb::SceneObject* Get(tb::Vector3 position, tb::Quaternion rotation = tb::Quaternion::identity());
    // False (and nothing happens) for an object that is idle already or not from this pool.
    bool Release(tb::SceneObject* object);
    void ReleaseAfter(tb::SceneObject* object, float seconds);
    // Makes idle objects until the pool holds `count`, so a toy that knows the most it can have
    // out at once pays for them with the scene rather than in the middle of play; how many it
    // made. Objects in use count towards `count` and stay in use.
    size_t Prewarm(size_t count);
    // Gives back every object in use (a toy starting over); how many there were.
    size_t ReleaseAll();

    // Objects made and still alive; idle ones; ones in use.
    size_t Count() const;
    size_t IdleCount() const;
    size_t InUseCount() const { return Count() - IdleCount(); }
    bool Owns(const tb::SceneObject* object) const;

    void OnDestroy() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    struct Entry {
        tb::Ref<tb::SceneObject> object;
        tb::Ref<tb::Transform> parent;
        tb::Vector3 localPosition;
        tb::Quaternion localRotation;
        tb::Vector3 localScale;
        // Counts uses, so a delayed release knows whether the object is still on the same one.
        uint64_t use = 0;
        bool idle = false;
        uint64_t idleSince = 0;
    };

    Entry* Find(const tb::SceneObject* object);
    tb::SceneObject* Take(const tb::Vector3* position, const tb::Quaternion* rotation);
    void Prune();

    std::vector<Entry> entries_;
    uint64_t releases_ = 0;
};

}  // namespace toykit
