#pragma once

namespace tb {
class Scene;
}

namespace TSoapSlasher {

// A bar of soap on a tiled table, seen from above, and the spatula that cuts it: the generator
// ("SoapGenerator", with the toy's chassis) builds bars in "SoapContainer" objects, each with its
// knife ("SoapContainer/Knife") and its layers and pieces ("SoapContainer/Soap/Layer 1" the top).
void BuildScene(tb::Scene& scene);

// The same with every bar of one size and fewer (or no) rainbow bars, for soaks and benchmarks;
// sizes of 0 are drawn as the game draws them.
struct SoapOptions {
    int numX = 0;
    int numZ = 0;
    int rainbowChance = 20;
};
void BuildSoap(const SoapOptions& options);

}  // namespace TSoapSlasher
