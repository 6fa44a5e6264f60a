/*
 * Builds three glass shapes whose lowest point is y = 0, so a caller can set them on a surface
 * without an offset. The bottle and vase are outlines turned about the vertical axis; each outline
 * starts and ends at radius 0, which closes the foot and the top.
 */
#include "toys/Game_55/Glassware.h"

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"

namespace Game_55 {

using tb::Vector2;

std::shared_ptr<tb::Mesh> BottleMesh() {
    // (radius, height) from the foot's centre up the outside to the lip's centre.
    const std::vector<Vector2> profile = {
        {0.0f, 0.0f},   {0.20f, 0.0f},  {0.23f, 0.02f},  {0.24f, 0.08f},  {0.24f, 0.62f},
        {0.22f, 0.72f}, {0.15f, 0.82f}, {0.085f, 0.90f}, {0.075f, 1.05f}, {0.09f, 1.07f},
        {0.09f, 1.11f}, {0.07f, 1.13f}, {0.0f, 1.13f},
    };
    return tb::ProceduralMesh::Lathe(profile, 40);
}

std::shared_ptr<tb::Mesh> VaseMesh() {
    const std::vector<Vector2> profile = {
        {0.0f, 0.0f},   {0.14f, 0.0f},  {0.17f, 0.03f}, {0.24f, 0.16f}, {0.28f, 0.32f}, {0.25f, 0.48f},
        {0.17f, 0.62f}, {0.14f, 0.72f}, {0.17f, 0.82f}, {0.21f, 0.86f}, {0.20f, 0.88f}, {0.0f, 0.88f},
    };
    return tb::ProceduralMesh::Lathe(profile, 40);
}

std::shared_ptr<tb::Mesh> GlassBlockMesh() {
    auto mesh = tb::ProceduralMesh::RoundedBox({0.5f, 0.5f, 0.5f}, 0.06f, 3);
    std::vector<tb::Vector3> v = mesh->Vertices();
    // The box is centred on the origin, from -0.25 to 0.25; lifting it makes that 0 to 0.5. A
    // plain shift leaves the normals valid.
    for (tb::Vector3& p : v) p.y += 0.25f;
    mesh->SetVertices(std::move(v));
    return mesh;
}

}  // namespace Game_55
