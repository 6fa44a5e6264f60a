#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Animator;
class Collider2D;
class Transform;
}  // namespace tb

namespace Game_49 {

// A star to collect: the ball running through it scores, shakes the camera and calls up the next.
class Star2d : public tb::Component {
public:
    bool isCollected = false;
    int starScore = 100;
    tb::Ref<tb::Transform> tr;
    // Set in the scene: the picture, whose animator has "StarSpawn" and "StarHit".
    tb::Ref<tb::Animator> starSprite;

    void Spawn();
    // Called by name half a second after the star is collected.
    void Recycle();
    void Reset();

    void Awake() override;
    void OnTriggerEnter2D(tb::Collider2D& other) override;
    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Game_49
