#pragma once

#include "platform/math/Vector3.h"

namespace tb {
class Transform;
}

namespace Game_10 {

// The cartoon patient in the chair: a round head with a wide-open mouth (lips, gums, glossy
// teeth, a tongue), hair, ears and eyes, and a body under a paper bib.
namespace PatientArt {

// The head's parts under `head` (placed at Layout::kHead), the body at the world origin's floor.
void BuildHead(tb::Transform& head);
void BuildBody();

// The middle of the front face of tooth `index` (0 the middle one, 3 the back one) on `side`
// (-1 left, +1 right) of the upper or lower row, `height` from its gum (0) to its edge (1), in the
// head's space; and the turn (Euler degrees) that faces out of the tooth there.
tb::Vector3 ToothFace(bool upper, int index, int side, float height);
tb::Vector3 ToothTurn(int index, int side);

}  // namespace PatientArt

}  // namespace Game_10
