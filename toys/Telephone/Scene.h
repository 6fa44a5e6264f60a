#pragma once

namespace tb {
class Scene;
}

namespace Telephone {

// A cream desk telephone with red accents on a wooden desk, seen from the front and above
// ("Phone"): a 4 × 3 keypad of round keys ("Phone/Keypad/Key_<c>", c one of 1-9, 0, star,
// hash), a grey-green display ("Phone/Display") and the handset on its cradle
// ("Phone/Handset", local z on the cradle between -2 and -0.9) with its coiled cord.
void BuildPhone();
void BuildScene(tb::Scene& scene);

}  // namespace Telephone
