/*
 * Reports touches on whatever carries it, the lawn or a leaf, to the flower.
 */
#include "toys/Game_28/GroungMgr.h"

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collision.h"
#include "toys/Game_28/FlowerGame.h"
#include "toys/Game_28/PetalScript.h"

namespace Game_28 {

void GroungMgr::Start() {
    if (!flowerGame) tb::LogError("Game_28: the ground has no flower to tell of landings");
}

void GroungMgr::OnCollisionEnter(const tb::Collision& collision) {
    PetalScript* petal = collision.gameObject ? collision.gameObject->GetComponent<PetalScript>() : nullptr;
    // A petal reports through Land, which drops repeat touches; anything else asks the flower
    // directly.
    if (petal) {
        petal->Land();
    } else if (FlowerGame* flower = flowerGame.Get()) {
        flower->CheckEnd();
    }
}

}  // namespace Game_28
