#include "toys/Game_27/BlockPuzzle.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collision.h"
#include "toys/Game_27/NumberPuzzle.h"

namespace Game_27 {

bool BlockPuzzle::IsKnock(float relativeSpeed) {
    return relativeSpeed > NumberPuzzle::kKnockSpeed;
}

void BlockPuzzle::OnCollisionEnter(const tb::Collision& collision) {
    // The base and the lid are what a tile slides on and under: a contact with them found again
    // mid-slide carries the whole sliding speed, and is no knock.
    const tb::SceneObject* other = collision.gameObject.Get();
    if (other && other->CompareTag(kBedTag)) return;
    if (!IsKnock(collision.relativeVelocity.Magnitude())) return;
    if (!numberPuzzle) numberPuzzle = GetComponentInParent<NumberPuzzle>();
    if (NumberPuzzle* puzzle = numberPuzzle.Get()) puzzle->PlayKnock();
}

}  // namespace Game_27
