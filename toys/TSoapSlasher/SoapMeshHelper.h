#pragma once

#include <array>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Mesh;
class SceneObject;
}  // namespace tb

namespace TSoapSlasher {

// A set-up tool: cuts its target's mesh into 2 × 2 × 2 block meshes along the halves of the
// mesh's bounds, puts each block on an object of its own at the target's place with the target's
// material, and destroys the target. A triangle goes to the block whose box holds all three of
// its corners (boxes include their faces, so a triangle along a dividing plane or on the mesh's
// far side is kept); one that crosses a dividing plane is dropped.
class SoapMeshHelper : public tb::Component {
public:
    static constexpr int numX = 2;
    static constexpr int numY = 2;
    static constexpr int numZ = 2;

    // Set in the scene.
    tb::Ref<tb::SceneObject> target;

    // meshes[i][j][k], filled on the first frame.
    std::array<std::array<std::array<std::shared_ptr<tb::Mesh>, numZ>, numY>, numX> meshes;

    // The blocks of `mesh`, in the same order, each with its vertices in the mesh's order and its
    // normals recalculated. Works for any mesh: blocks are counted from the bounds' minimum.
    static std::array<std::array<std::array<std::shared_ptr<tb::Mesh>, numZ>, numY>, numX> Split(
        const tb::Mesh& mesh);

    void Start() override;
};

}  // namespace TSoapSlasher
