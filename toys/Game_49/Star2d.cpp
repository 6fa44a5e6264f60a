/*
 * Carries one star from its appearance through the ball's hit to its return to the pool. A hit
 * sets isCollected, and the flag holds off further hits until StarGenerator2d clears it on the
 * star's next spawn. The same hit asks the generator for the next star and sets the timer that
 * hands this one back.
 */
#include "toys/Game_49/Star2d.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Animator.h"
#include "toys/Game_49/GameCamera.h"
#include "toys/Game_49/GameLogic2d.h"
#include "toys/Game_49/MusicManager.h"
#include "toys/Game_49/StarGenerator2d.h"
#include "toys/kit/Weak.h"

namespace Game_49 {

void Star2d::Awake() {
    tr = &GetTransform();
}

void Star2d::Spawn() {
    if (tb::Animator* a = starSprite.Get()) a->Play("StarSpawn");
}

void Star2d::OnTriggerEnter2D(tb::Collider2D& other) {
    if (isCollected || !other.Owner().CompareTag("BALL")) return;
    MusicManager::Instance.If([](MusicManager& m) { m.PlayStarCollect(); });
    isCollected = true;
    if (tb::Animator* a = starSprite.Get()) a->Play("StarHit");
    StarGenerator2d::Instance.If([](StarGenerator2d& g) { g.SpawnStar(); });
    GameCamera::Instance.If([](GameCamera& c) { c.Shake(0.5f, 1.0f, 1.0f, {0.2f, 1.0f}); });
    const int points = starScore;
    GameLogic2d::Instance.If([points](GameLogic2d& g) { g.AddScore(points); });
    // Half a second is shorter than the generator's one-second wait: hit at 0, this star is back
    // in the pool at 0.5, before the next is picked at 1.0.
    CancelTimedCalls("Recycle");
    CallLater("Recycle", 0.5f, toykit::Weak(this, &Star2d::Recycle));
}

void Star2d::Recycle() {
    StarGenerator2d::Instance.If([this](StarGenerator2d& g) { g.RecycleStar(this); });
}

void Star2d::Reset() {
    if (tb::Animator* a = starSprite.Get()) a->GetTransform().SetLocalScale(tb::Vector3::one());
}

void Star2d::DumpFields(nlohmann::json& out) const {
    out["isCollected"] = isCollected;
    out["starScore"] = starScore;
}

}  // namespace Game_49
