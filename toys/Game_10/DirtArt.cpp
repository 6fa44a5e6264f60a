/*
 * Builds the dirt's meshes and materials in code. A mesh is a blob whose surface function turns a
 * direction `d` into a point, so each shape is one formula and the same arguments give the same
 * shape. Materials get their colour and gloss through `Dull`, and nothing is kept here between
 * calls.
 */
#include "toys/Game_10/DirtArt.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/mesh/BlobMesh.h"

namespace Game_10::DirtArt {

namespace {

using tb::Color;
using tb::Vector3;

// A smooth bumpiness over the sphere: a few waves in different directions, set by the seed.
float Bumps(Vector3 d, uint32_t seed) {
    // Seeds 97 apart give the same lump: 3 and 100 both shift the waves by 1.11.
    const float s = static_cast<float>(seed % 97) * 0.37f;
    // The three heights add up to 0.21, so a lump's radius stays between 0.79 and 1.21 of the one
    // asked for.
    return 0.09f * std::sin(5.0f * d.x + 2.0f * d.y + s) +
           0.07f * std::sin(6.0f * d.y - 3.0f * d.z + 1.7f * s) +
           0.05f * std::sin(9.0f * d.z + 4.0f * d.x + 2.9f * s);
}

std::shared_ptr<tb::Material> Dull(Color c, float gloss) {
    auto m = toykit::SiliconeMaterial(c);
    m->SetFloat("_Glossiness", gloss);
    return m;
}

}  // namespace

std::shared_ptr<tb::Mesh> Lump(float radius, float flatten, uint32_t seed) {
    toykit::BlobShape shape;
    shape.subdivisions = 2;
    shape.surface = [radius, flatten, seed](Vector3 d) {
        const float r = radius * (1.0f + Bumps(d, seed));
        return Vector3(d.x * r, d.y * r, d.z * r * flatten);
    };
    return toykit::BlobMesh(shape);
}

std::shared_ptr<tb::Mesh> Leaf() {
    toykit::BlobShape shape;
    shape.subdivisions = 2;
    shape.surface = [](Vector3 d) {
        // Long and thin, curled a little about its length.
        const float x = d.x * 0.075f, y = d.y * 0.03f, z = d.z * 0.012f;
        // The bend grows with the square of x: none in the middle, 0.01875 where x is 0.075 either
        // way.
        return Vector3(x, y + 0.25f * x * x / 0.075f, z);
    };
    return toykit::BlobMesh(shape);
}

std::shared_ptr<tb::Material> Tartar() {
    return Dull(Color(0.86f, 0.7f, 0.32f), 0.25f);
}

std::shared_ptr<tb::Material> Plaque() {
    return Dull(Color(0.82f, 0.84f, 0.42f), 0.3f);
}

std::shared_ptr<tb::Material> Decay() {
    return Dull(Color(0.3f, 0.2f, 0.14f), 0.2f);
}

std::shared_ptr<tb::Material> Crumb() {
    return Dull(Color(0.72f, 0.46f, 0.24f), 0.2f);
}

std::shared_ptr<tb::Material> LeafGreen() {
    return Dull(Color(0.3f, 0.7f, 0.3f), 0.35f);
}

}  // namespace Game_10::DirtArt
