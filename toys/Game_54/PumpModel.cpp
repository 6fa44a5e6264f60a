/*
 * Builds the pump's meshes from primitives centred on their own origins, moved or turned into
 * place and, where there are several, merged into one mesh that takes one material. Foot, Barrel
 * and Bands share an origin on the floor and meet by their heights. The handle's parts and the
 * nozzle have origins of their own, and the hose follows the points it is given.
 */
#include "toys/Game_54/PumpModel.h"

#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"

namespace Game_54::PumpModel {

namespace {

using tb::Matrix4x4;
using tb::Quaternion;
using tb::Vector3;
namespace Mesh = tb::ProceduralMesh;

Matrix4x4 At(Vector3 p) {
    return Matrix4x4::Translate(p);
}

}  // namespace

std::shared_ptr<tb::Mesh> Foot() {
    // The plate, 0.07 thick, is centred at 0.035 to rest on y 0. The disc runs from 0.05 to 0.15,
    // where the barrel begins.
    const std::vector<tb::MeshPart> parts = {
        {Mesh::RoundedBox({0.62f, 0.07f, 0.4f}, 0.03f, 3), At({0.0f, 0.035f, 0.0f})},
        {Mesh::RoundedCylinder(0.23f, 0.1f, 0.03f, 3, 40), At({0.0f, 0.1f, 0.0f})},
    };
    return tb::MergeMeshes(parts, "Pump/Foot");
}

std::shared_ptr<tb::Mesh> Barrel() {
    // The tube is 1.4 tall about y 0.85, so it runs from the foot's disc at 0.15 to kBarrelTop. A
    // taller foot needs the 0.15 changed in each place.
    const std::vector<tb::MeshPart> parts = {
        {Mesh::Cylinder(kBarrelRadius, kBarrelTop - 0.15f, 40),
         At({0.0f, 0.15f + (kBarrelTop - 0.15f) * 0.5f, 0.0f})},
        {Mesh::RoundedCylinder(kBarrelRadius + 0.015f, 0.08f, 0.03f, 3, 40), At({0.0f, kBarrelTop, 0.0f})},
    };
    return tb::MergeMeshes(parts, "Pump/Barrel");
}

std::shared_ptr<tb::Mesh> Bands() {
    std::vector<tb::MeshPart> parts;
    for (const float y : {0.24f, 1.38f}) {
        // The ring's radius is 0.004 more than the barrel's and its tube is 0.014 thick, so it
        // sinks into the wall and leaves no gap.
        parts.push_back({Mesh::Torus(kBarrelRadius + 0.004f, 0.014f, 40, 8), At({0.0f, y, 0.0f})});
    }
    // The gauge on the barrel's front, a dial in a chrome rim.
    parts.push_back({Mesh::RoundedCylinder(0.085f, 0.04f, 0.015f, 3, 32),
                     Matrix4x4::TRS({0.0f, 0.95f, -kBarrelRadius - 0.01f},
                                    Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::one())});
    return tb::MergeMeshes(parts, "Pump/Bands");
}

std::shared_ptr<tb::Mesh> Grip() {
    // The capsule stands along y until the quarter turn about z lays it across the rod.
    const std::vector<tb::MeshPart> parts = {
        {Mesh::Capsule(0.055f, 0.62f, 24, 6),
         Matrix4x4::TRS({}, Quaternion::Euler(0.0f, 0.0f, 90.0f), Vector3::one())},
        {Mesh::RoundedCylinder(0.06f, 0.08f, 0.02f, 3, 24), At({0.0f, -0.05f, 0.0f})},
    };
    return tb::MergeMeshes(parts, "Pump/Grip");
}

std::shared_ptr<tb::Mesh> Rod() {
    return Mesh::Cylinder(0.028f, 1.0f, 20);
}

std::shared_ptr<tb::Mesh> Hose(const std::vector<Vector3>& path) {
    return Mesh::Tube(tb::SweepPath::Smooth(path, 10), 0.03f, 14);
}

std::shared_ptr<tb::Mesh> Nozzle() {
    // Built downwards from the tip at y 0: the cone reaches -0.14 and the collar overlaps it, from
    // -0.125 to -0.175.
    const std::vector<tb::MeshPart> parts = {
        {Mesh::Frustum(0.045f, 0.028f, 0.14f, 20), At({0.0f, -0.07f, 0.0f})},
        {Mesh::RoundedCylinder(0.05f, 0.05f, 0.015f, 3, 20), At({0.0f, -0.15f, 0.0f})},
    };
    return tb::MergeMeshes(parts, "Pump/Nozzle");
}

}  // namespace Game_54::PumpModel
