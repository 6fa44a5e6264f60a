#pragma once

namespace tb {
class Scene;
}

namespace Game_20 {

struct SlimeOptions {
    // Of the slab's sphere (5: 10,242 vertices, drawn toward the top); tests use fewer.
    int subdivisions = 5;
    bool buttons = true;
};

// A slab of glossy, see-through slime on a dish, seen from above at a slant: "Dish/Slime" (the
// deformer), the controller "SlimeInput" with its squish loop, and along the bottom the texture
// buttons "ToyCanvas/Slimes/Slime_<name>".
void BuildScene(tb::Scene& scene);
void BuildSlime(const SlimeOptions& options);

}  // namespace Game_20
