#pragma once

namespace tb {
class Scene;
}

namespace Game_20 {

struct SlimeOptions {
    // Between neighbouring vertices across the slab's top (0.03: 10,620 vertices); tests use
    // coarser slabs.
    float spacing = 0.03f;
    bool buttons = true;
};

// A slab of glossy, see-through slime on a dish, seen from above at a slant: "Dish/Slime" (the
// deformer), the controller "SlimeInput" with its squish loop, and along the bottom the texture
// buttons "ToyCanvas/Slimes/Slime_<name>".
void BuildScene(tb::Scene& scene);
void BuildSlime(const SlimeOptions& options);

}  // namespace Game_20
