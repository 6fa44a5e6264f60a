/*
 * Builds each gun from simple solids, placed and coloured one by one, then merges them so that a
 * gun draws as one plastic mesh, with a second mesh where it has clear parts. The small helpers
 * make a shape at the origin and give the matrix that sets it in the gun's frame. Each builder
 * also returns the point where bubbles start and a side outline for the icon. Those two are
 * written out separately from the parts, so moving a part means changing them by hand.
 */
#include "toys/BubbleGun/GunModel.h"

#include <cmath>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "toys/kit/mesh/Outline2D.h"

namespace BubbleGun::GunModel {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::MeshPart;
using tb::Quaternion;
using tb::Vector2;
using tb::Vector3;
namespace Mesh = tb::ProceduralMesh;

constexpr float kPi = 3.14159265f;

// Scale acts first, then the turn, then the move, so a scale is along the shape's own axes and the
// position is in the gun's frame.
Matrix4x4 At(Vector3 p, Vector3 euler = {}, Vector3 scale = Vector3::one()) {
    return Matrix4x4::TRS(p, Quaternion::Euler(euler.x, euler.y, euler.z), scale);
}
// Parts made along +y (cylinders, capsules, tori round +y) turned to lie along +x.
Matrix4x4 AlongX(Vector3 p) {
    return At(p, {0.0f, 0.0f, -90.0f});
}
// Tori turned to face the viewer (their axis along z).
Matrix4x4 FacingViewer(Vector3 p) {
    return At(p, {90.0f, 0.0f, 0.0f});
}

MeshPart Part(std::shared_ptr<tb::Mesh> mesh, Matrix4x4 m, Color c) {
    return {std::move(mesh), m, c};
}

// A flat fin or tail, cut from its outline and softly bevelled, in the gun's middle plane.
std::shared_ptr<tb::Mesh> Fin(std::vector<Vector2> outline, float thickness) {
    tb::ExtrudeOptions o;
    o.depth = thickness;
    // Kept in proportion to the thickness and under half of it: a fin 0.24 thick gets a bevel of
    // 0.096.
    o.bevelRadius = thickness * 0.4f;
    o.bevelSegments = 3;
    o.creaseAngle = 60.0f;
    // Resampled first, so smoothing works on points 0.05 apart and rounds the corners. Run on the
    // three or four bare corners it would change the whole shape.
    return Mesh::Extrude(toykit::Outline2D::Smooth(toykit::Outline2D::Resample(outline, 0.05f), 2), {}, o);
}

std::shared_ptr<tb::Mesh> Handle() {
    return Mesh::RoundedBox({0.55f, 1.3f, 0.6f}, 0.22f, 4);
}
std::shared_ptr<tb::Mesh> Trigger() {
    return Mesh::RoundedBox({0.17f, 0.42f, 0.22f}, 0.07f, 3);
}
std::shared_ptr<tb::Mesh> Wand(float radius) {
    // The ring lies round +y as made, so it needs AlongX to stand across the muzzle with its
    // opening toward +x.
    return Mesh::Torus(radius, 0.085f, 40, 12);
}

}  // namespace

Gun Blaster() {
    const Color mint(0.55f, 0.90f, 0.78f), pink(1.00f, 0.62f, 0.76f), lilac(0.74f, 0.64f, 1.00f),
        yellow(1.00f, 0.86f, 0.45f);
    // The parts overlap on purpose, since merging only has to look joined from outside. The
    // liquid's radius of 0.25 keeps it within the tank's 0.31, and its top at 0.99 stays below the
    // tank's at 1.23, so it shows through as a part-filled tank.
    std::vector<MeshPart> parts = {
        Part(Mesh::RoundedBox({2.3f, 0.9f, 0.78f}, 0.32f, 5), At({0, 0, 0}), mint),
        Part(Mesh::RoundedBox({1.5f, 0.2f, 0.5f}, 0.09f, 3), At({-0.25f, 0.5f, 0}), pink),
        Part(Mesh::RoundedCylinder(0.3f, 0.7f, 0.08f, 4, 36), AlongX({1.45f, 0.05f, 0}), lilac),
        Part(Wand(0.42f), AlongX({1.86f, 0.05f, 0}), pink),
        Part(Handle(), At({-0.55f, -0.95f, 0}, {0, 0, -16}), pink),
        Part(Trigger(), At({0.05f, -0.62f, 0}, {0, 0, -12}), yellow),
        Part(Mesh::Torus(0.3f, 0.05f, 28, 8), FacingViewer({0.1f, -0.72f, 0}), lilac),
        // Liquid in the tank, and the tank's cap.
        Part(Mesh::RoundedCylinder(0.25f, 0.34f, 0.06f, 3, 32), At({-0.45f, 0.82f, 0}), lilac),
        Part(Mesh::RoundedCylinder(0.2f, 0.14f, 0.05f, 3, 32), At({-0.45f, 1.3f, 0}), yellow),
    };
    const Color dots[] = {yellow, pink, lilac};
    for (int i = 0; i < 3; ++i) {
        // The body's near face is at z -0.39, so centres at -0.37 leave each dot standing out by
        // 0.09 on the player's side. The dots sit at x -0.7, -0.25 and 0.2.
        parts.push_back(Part(Mesh::UvSphere(0.11f, 16, 8),
                             At({-0.7f + 0.45f * static_cast<float>(i), -0.08f, -0.37f}), dots[i]));
    }
    // No colour is given here, as the look of clear parts comes from the glass material the scene
    // puts on them.
    const std::vector<MeshPart> clear = {
        {Mesh::RoundedCylinder(0.31f, 0.56f, 0.1f, 4, 36), At({-0.45f, 0.95f, 0})}};
    // The wand point repeats the position of the ring above. The two must change together, or
    // bubbles would appear away from the ring.
    return {.name = "Blaster",
            .plastic = tb::MergeMeshes(parts, "Blaster"),
            .clear = tb::MergeMeshes(clear, "BlasterTank"),
            .wand = {1.86f, 0.05f, 0.0f},
            .buttonColor = Color(0.40f, 0.78f, 0.66f),
            .outline = {{-1.15f, 0.45f},
                        {-0.75f, 0.45f},
                        {-0.75f, 1.25f},
                        {-0.15f, 1.25f},
                        {-0.15f, 0.45f},
                        {1.1f, 0.45f},
                        {1.1f, 0.35f},
                        {1.95f, 0.47f},
                        {1.95f, -0.37f},
                        {1.1f, -0.25f},
                        {1.1f, -0.45f},
                        {-0.15f, -0.45f},
                        {-0.45f, -1.6f},
                        {-1.05f, -1.6f},
                        {-0.8f, -0.45f},
                        {-1.15f, -0.45f}}};
}

Gun Fish() {
    const Color orange(1.00f, 0.56f, 0.22f), yellow(1.00f, 0.82f, 0.36f), white(0.98f, 0.97f, 0.95f),
        pink(1.00f, 0.50f, 0.62f), black(0.06f, 0.06f, 0.08f);
    // Half sizes of the body. The sphere has a radius of 0.5, so scaling it by twice each value
    // gives exactly that half extent, and the bands and the outline below reuse them.
    constexpr float kLength = 1.2f, kHeight = 0.75f, kDepth = 0.5f;
    std::vector<MeshPart> parts = {
        Part(Mesh::UvSphere(0.5f, 40, 20), At({0, 0.1f, 0}, {}, {2 * kLength, 2 * kHeight, 2 * kDepth}),
             orange),
        Part(Fin({{-1.0f, 0.1f}, {-1.85f, 0.8f}, {-1.65f, 0.1f}, {-1.85f, -0.6f}}, 0.24f), At({0, 0, 0}),
             yellow),
        Part(Fin({{-0.65f, 0.7f}, {0.25f, 0.78f}, {-0.35f, 1.2f}}, 0.2f), At({0, 0, 0}), yellow),
        Part(Mesh::UvSphere(0.2f, 20, 10), At({0.58f, 0.36f, -0.3f}), white),
        Part(Mesh::UvSphere(0.1f, 16, 8), At({0.64f, 0.38f, -0.46f}), black),
        Part(Wand(0.34f), AlongX({1.2f, 0.02f, 0}), pink),
        Part(Handle(), At({-0.15f, -0.95f, 0}, {0, 0, -14}), yellow),
        Part(Trigger(), At({0.35f, -0.68f, 0}, {0, 0, -10}), pink),
    };
    // Two white bands round the body, a little proud of it where they cross.
    for (float x : {-0.35f, 0.15f}) {
        // The body's ellipse shrinks away from its middle by this square root, and 4% is added so
        // the band shows above the skin. At x -0.35 the root is 0.957 and k is 0.995: the band is
        // 0.746 high against the body's 0.717. A band must lie within kLength of the centre, or
        // the root has no real value.
        const float k = std::sqrt(1.0f - (x / kLength) * (x / kLength)) * 1.04f;
        parts.push_back(Part(Mesh::UvSphere(0.5f, 32, 16),
                             At({x, 0.1f, 0}, {}, {0.18f, 2 * kHeight * k, 2 * kDepth * k}), white));
    }
    std::vector<Vector2> outline;
    for (int i = 0; i <= 20; ++i) {
        // Runs from -150 to 150 degrees, nose at 0, leaving a gap of 60 degrees at the back where
        // the tail joins.
        const float a = (-150.0f + 300.0f * static_cast<float>(i) / 20.0f) * kPi / 180.0f;
        outline.push_back({std::cos(a) * kLength + 0.05f, std::sin(a) * kHeight + 0.1f});
    }
    // The arc ends at the upper side of the back, so the tail goes on from its upper tip, through
    // the notch, to the lower tip. Another order would make the outline cross itself.
    outline.push_back({-1.85f, 0.8f});
    outline.push_back({-1.65f, 0.1f});
    outline.push_back({-1.85f, -0.6f});
    return {.name = "Fish",
            .plastic = tb::MergeMeshes(parts, "Fish"),
            .clear = nullptr,
            .wand = {1.2f, 0.02f, 0.0f},
            .buttonColor = Color(1.00f, 0.58f, 0.30f),
            .outline = outline};
}

Gun Rocket() {
    const Color white(0.96f, 0.96f, 0.98f), red(0.95f, 0.30f, 0.32f), blue(0.36f, 0.56f, 1.00f),
        grey(0.55f, 0.57f, 0.62f);
    std::vector<MeshPart> parts = {
        Part(Mesh::Capsule(0.55f, 2.5f, 36, 8), AlongX({0, 0.1f, 0}), white),
        Part(Mesh::Cone(0.46f, 0.7f, 36), AlongX({1.3f, 0.1f, 0}), red),
        Part(Wand(0.3f), AlongX({1.72f, 0.1f, 0}), blue),
        Part(Mesh::Frustum(0.3f, 0.42f, 0.3f, 32), AlongX({-1.3f, 0.1f, 0}), grey),
        Part(Fin({{-1.25f, 0.5f}, {-0.45f, 0.55f}, {-1.35f, 1.3f}}, 0.2f), At({0, 0, 0}), red),
        Part(Fin({{-1.25f, -0.3f}, {-0.6f, -0.35f}, {-1.35f, -0.95f}}, 0.2f), At({0, 0, 0}), red),
        Part(Mesh::Torus(0.22f, 0.055f, 32, 8), FacingViewer({0.35f, 0.2f, -0.52f}), blue),
        Part(Handle(), At({-0.05f, -0.95f, 0}, {0, 0, -14}), blue),
        Part(Trigger(), At({0.45f, -0.66f, 0}, {0, 0, -10}), red),
    };
    // The glass is turned to face the viewer like its ring, and its radius of 0.2 fits inside the
    // ring's 0.22.
    const std::vector<MeshPart> clear = {
        {Mesh::Cylinder(0.2f, 0.04f, 32), At({0.35f, 0.2f, -0.53f}, {90.0f, 0.0f, 0.0f})}};
    // This outline and the blaster's run clockwise while the fish's runs anticlockwise, so code
    // that uses them cannot count on one direction.
    return {.name = "Rocket",
            .plastic = tb::MergeMeshes(parts, "Rocket"),
            .clear = tb::MergeMeshes(clear, "RocketPorthole"),
            .wand = {1.72f, 0.1f, 0.0f},
            .buttonColor = Color(0.42f, 0.58f, 1.00f),
            .outline = {{-1.45f, 0.4f},
                        {-1.35f, 1.3f},
                        {-0.45f, 0.62f},
                        {0.9f, 0.62f},
                        {1.85f, 0.1f},
                        {0.9f, -0.42f},
                        {0.3f, -0.42f},
                        {0.05f, -1.6f},
                        {-0.5f, -1.6f},
                        {-0.4f, -0.42f},
                        {-0.6f, -0.42f},
                        {-1.35f, -0.95f},
                        {-1.45f, -0.2f}}};
}

}  // namespace BubbleGun::GunModel
