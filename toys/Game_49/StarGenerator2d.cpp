/*
 * Keeps a pool of stars in two lists, one for those parked far off the table and one for those in
 * play. SpawnStar starts a timed call, which takes a star from the free list, places it and starts
 * its animation; RecycleStar parks it again. MakeStar fills the pool at the start and adds to it
 * when it runs dry.
 */
#include "toys/Game_49/StarGenerator2d.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/Game_49/Star2d.h"
#include "toys/kit/Weak.h"

namespace Game_49 {

void StarGenerator2d::Awake() {
    Instance.Set(this);
    for (int i = 0; i < kStartStars; ++i) {
        Star2d* star = MakeStar();
        // One failure ends the loop, as further tries would use the same template.
        if (!star) break;
        starFreeList.emplace_back(star);
    }
}

void StarGenerator2d::OnDestroy() {
    Instance.Clear(this);
}

Star2d* StarGenerator2d::MakeStar() {
    if (!starTemplate) {
        tb::LogOnce("Game_49.noStarTemplate", tb::LogLevel::Error,
                    "StarGenerator2d: no star template; no stars");
        return nullptr;
    }
    // The new star is parked under the generator and is in neither list yet; the caller adds it.
    tb::SceneObject* object = starTemplate.Instantiate(kParked, tb::Quaternion::identity(), &GetTransform());
    Star2d* star = object ? object->GetComponent<Star2d>() : nullptr;
    if (!star) {
        tb::LogOnce("Game_49.badStarTemplate", tb::LogLevel::Error,
                    "StarGenerator2d: the star template has no Star2d");
        if (object) tb::Destroy(object);
        return nullptr;
    }
    return star;
}

void StarGenerator2d::SpawnStar() {
    // A second request within the second restarts the wait, so two requests give one star.
    CancelTimedCalls("SpawnAfterAPeriod");
    CallLater("SpawnAfterAPeriod", kSpawnDelay, toykit::Weak(this, &StarGenerator2d::SpawnAfterAPeriod));
}

void StarGenerator2d::SpawnAfterAPeriod() {
    Star2d* star = nullptr;
    // An entry whose star is gone is dropped and the next one tried; with a dead first entry and
    // four live ones, three remain.
    while (!starFreeList.empty() && !star) {
        star = starFreeList.front().Get();
        starFreeList.erase(starFreeList.begin());
    }
    if (!star) star = MakeStar();
    if (!star) return;
    starInGameList.emplace_back(star);

    tb::Vector3 at = GetTransform().Position();
    std::vector<tb::Transform*> points;
    for (const tb::Ref<tb::Transform>& p : spawnPoints)
        if (p) points.push_back(p.Get());
    if (points.empty()) {
        tb::LogOnce("Game_49.noStarPoints", tb::LogLevel::Error,
                    "StarGenerator2d: no spawn points; stars appear at the generator");
    } else {
        at = points[static_cast<size_t>(tb::Random::Range(0, static_cast<int>(points.size())))]->Position();
    }
    star->GetTransform().SetPosition(at);
    // A recycled star stays marked as collected while parked, and becomes collectable again here,
    // once it is in place.
    star->isCollected = false;
    star->Spawn();
}

void StarGenerator2d::RecycleStar(Star2d* star) {
    const auto it = std::find_if(starInGameList.begin(), starInGameList.end(),
                                 [star](const tb::Ref<Star2d>& s) { return s.Get() == star; });
    // A star not in play is ignored, so recycling it twice can't list it as free twice.
    if (!star || it == starInGameList.end()) return;
    starInGameList.erase(it);
    star->GetTransform().SetPosition(kParked);
    star->Reset();
    // Stars join at the back and leave from the front, so they take turns.
    starFreeList.emplace_back(star);
}

void StarGenerator2d::DumpFields(nlohmann::json& out) const {
    out["starFreeList"] = starFreeList.size();
    out["starInGameList"] = starInGameList.size();
}

}  // namespace Game_49
