#include "toys/Game_27/BlockPuzzle.h"

#include "platform/physics/Collision.h"
#include "toys/Game_27/NumberPuzzle.h"

namespace Game_27 {

void BlockPuzzle::OnCollisionEnter(const tb::Collision& collision) {
    if (collision.relativeVelocity.Magnitude() <= kKnockSpeed) return;
    if (!numberPuzzle) numberPuzzle = GetComponentInParent<NumberPuzzle>();
    if (NumberPuzzle* puzzle = numberPuzzle.Get()) puzzle->PlayClick();
}

}  // namespace Game_27
