#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace tb {
class Material;
class Mesh;
class SceneObject;
class Transform;
}  // namespace tb

namespace toykit {

// What a breakable prop is made of besides its mesh.
struct BreakableOptions {
    // One per submesh; the caps go to the last unless the mapper says otherwise.
    std::vector<std::shared_ptr<tb::Material>> materials;
    float mass = 1.0f;
    bool kinematic = false;
    bool useGravity = true;
    int generationLimit = 3;
    int cuts = 2;
    // Caps fitted into a region of the texture (crumb, glaze), or mapped from the world at
    // `worldScale` texture units per metre.
    bool targetMapper = false;
    tb::Rect target = tb::Rect(0.0f, 0.0f, 1.0f, 1.0f);
    float worldScale = 1.0f;
    tb::Color capColor = tb::Color::white();
    int capSubMesh = -1;
    // A piece's convex collider is the hull of 26 of its mesh's points (HullProxy) rather than of
    // all of them: the exact hull of a piece of a fine mesh costs more to build than the cut itself
    // (the physics shrinks it by its margin), and more to walk at every contact. The prop keeps its
    // exact hull, which the toys' touch rays pick it by.
    bool hullProxy = true;
    // The toy's own components, added to the prop and to every piece (`original` is the object a
    // piece is copied from, null for the prop itself), before they wake.
    std::function<void(tb::SceneObject& object, const tb::SceneObject* original)> extra;
};

// A prop that "Shatter" and "Split" break: a mesh renderer, a convex mesh collider, a rigid body,
// a cut-face mapper, ShatterToolASMR and a piece factory that makes the same parts again.
tb::SceneObject* MakeBreakable(std::string name, std::shared_ptr<tb::Mesh> mesh,
                               const BreakableOptions& options, tb::Transform* parent = nullptr);

}  // namespace toykit
