/*
 * Builds a still life that exercises many renderer features at once: lit and transparent
 * materials, shadows, fog, a merged mesh, an animated pivot, a sprite, particles and a camera that
 * renders to a texture. The helpers generate the textures and meshes in code, and Solid wraps a
 * mesh and a material into a scene object placed by local position, angles and scale.
 * BuildRenderDemo then lays everything out around a floor at y = 0. The picture frame comes last,
 * showing a view of the same table taken by the second camera.
 */
#include "app/demos/RenderDemo.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"

namespace tamblo {

namespace {

using tb::Color;
using tb::Vector3;

// Holds the picture frame and its screen, so that the second camera can leave them out by mask.
constexpr int kPictureLayer = 5;

std::shared_ptr<tb::Material> Lit(Color color, float gloss = 0.55f) {
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", color);
    m->SetFloat("_Glossiness", gloss);
    return m;
}

tb::SceneObject* Solid(const char* name, std::shared_ptr<tb::Mesh> mesh,
                       std::shared_ptr<tb::Material> material, Vector3 position, Vector3 euler = {},
                       Vector3 scale = Vector3::one()) {
    tb::SceneObject* o = tb::SceneObject::Create(name);
    // Local values equal world values here because a new object has no parent yet. If the caller
    // parents it later without keeping the world pose, these same numbers count from the parent.
    o->GetTransform().SetLocalPosition(position);
    o->GetTransform().SetLocalEulerAngles(euler);
    o->GetTransform().SetLocalScale(scale);
    o->AddComponent<tb::MeshFilter>()->SetSharedMesh(std::move(mesh));
    o->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return o;
}

// A soft dark disc: the contact shadow under a resting object.
std::shared_ptr<tb::Texture2D> ShadowTexture() {
    const int n = 64;
    auto t = tb::Texture2D::Create(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Maps pixel centres to the range -1 to 1: column 0 of 64 becomes -0.984, column 63
            // becomes 0.984.
            const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Alpha falls from nearly 1 at the centre to 0 at the rim; halfway out it is 0.5 to
            // the power 1.6, about 0.33. The max is needed for the corners, where d is about 1.39:
            // a negative base with a fractional exponent gives NaN.
            const float a = std::pow(std::max(0.0f, 1.0f - d), 1.6f);
            t->SetPixel(x, y, Color(0, 0, 0, a));
        }
    }
    t->Apply();
    return t;
}

void Shadow(const std::shared_ptr<tb::Material>& material, Vector3 at, float width, float depth) {
    // One unit quad is shared by every shadow and stretched by the object's scale.
    static const std::shared_ptr<tb::Mesh> quad = tb::ProceduralMesh::Plane(1, 1);
    // Only x and z of the position are used. The height of 0.004 lifts the quad just off the
    // floor, as two surfaces at the same depth would flicker.
    Solid("Shadow", quad, material, {at.x, 0.004f, at.z}, {}, {width, 1, depth});
}

// A heart, antialiased from its distance to the edge, for the sprite.
std::shared_ptr<tb::Texture2D> HeartTexture() {
    const int n = 128;
    auto t = tb::Texture2D::Create(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Coverage of the implicit heart curve, 4 × 4 samples per pixel for a clean edge.
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at the centres of a 4 by 4 grid inside the pixel, and 2.7 widens
                    // the picture to x from -1.35 to 1.35.
                    const float px = ((x + (sx + 0.5f) / 4) / n - 0.5f) * 2.7f;
                    // Subtracting 0.45 instead of 0.5 shifts the range to about -1.2 to 1.5,
                    // because the heart reaches higher above the origin than below it.
                    const float py = ((y + (sy + 0.5f) / 4) / n - 0.45f) * 2.7f;
                    const float a = px * px + py * py - 1.0f;
                    // Zero or less means inside. The origin gives a = -1 and so -1, inside; the
                    // point (0, 1) gives exactly 0 and is the notch at the top.
                    if (a * a * a - px * px * py * py * py <= 0.0f) ++inside;
                }
            }
            const float shade = 0.82f + 0.25f * (static_cast<float>(y) / n);
            // Dividing by 16.0f keeps the fraction, so 8 covered samples give an alpha of 0.5.
            // Uncovered pixels still get the pink colour, so filtering at the edge does not pull
            // in a dark fringe.
            t->SetPixel(x, y, Color(1.0f * shade, 0.36f * shade, 0.50f * shade, inside / 16.0f));
        }
    }
    t->Apply();
    return t;
}

std::shared_ptr<tb::Mesh> BubbleSheet() {
    // A plate with a 3 × 3 grid of dome bubbles, merged into one mesh.
    auto plate = tb::ProceduralMesh::RoundedBox({1.9f, 0.16f, 1.9f}, 0.07f, 6);
    auto dome = tb::ProceduralMesh::DomeBubble(0.24f, 0.2f, 28, 8, 0.0f);
    // Starts from copies of the plate's arrays, to which the domes are appended.
    std::vector<Vector3> v = plate->Vertices(), n = plate->Normals();
    std::vector<tb::Vector2> uv = plate->UV();
    std::vector<uint32_t> tri = plate->Triangles();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Centres the grid on the plate with steps of 0.58. The height of 0.08 is half the
            // plate's thickness of 0.16, so the domes stand on its upper face.
            const Vector3 offset((i - 1) * 0.58f, 0.08f, (j - 1) * 0.58f);
            // Has to be read before this dome's vertices are added: its triangle indices count
            // from 0 and need shifting to where its vertices begin in the merged list.
            const auto base = static_cast<uint32_t>(v.size());
            for (size_t k = 0; k < dome->Vertices().size(); ++k) {
                v.push_back(dome->Vertices()[k] + offset);
                // The domes are moved but not turned, so their normals carry over unchanged.
                n.push_back(dome->Normals()[k]);
                uv.push_back(dome->UV()[k]);
            }
            for (uint32_t idx : dome->Triangles()) tri.push_back(base + idx);
        }
    }
    auto mesh = tb::Mesh::Create("BubbleSheet");
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(tri));
    // Tangents are derived from positions, normals, texture coordinates and triangles, so this
    // comes after all four are set.
    mesh->RecalculateTangents();
    return mesh;
}

void AddSpinner(tb::SceneObject* o, float seconds) {
    auto* animator = o->AddComponent<tb::Animator>();
    tb::Animator::State spin;
    spin.name = "Spin";
    spin.length = seconds;
    // Turns at a steady rate, 40 degrees a second for a length of 9. The end angle of 360 faces
    // the same way as 0, so a repeat shows no jump.
    spin.transformTracks.push_back(
        {"", tb::Animator::TransformProperty::EulerY, tb::AnimationCurve::Linear(0, 0, seconds, 360)});
    animator->AddState(std::move(spin));
}

}  // namespace

void BuildRenderDemo(tb::Scene&) {
    const Color sky(0.72f, 0.84f, 0.95f);
    tb::RenderSettings::ambient = Color(0.56f, 0.60f, 0.72f);
    tb::RenderSettings::groundAmbient = Color(0.40f, 0.34f, 0.33f);
    tb::RenderSettings::fog = true;
    // The same colour as the camera's background, so the floor's far edge melts into the sky. That
    // edge is at z = 26, more than 36 from the camera and past the fog's end at 30.
    tb::RenderSettings::fogColor = sky;
    tb::RenderSettings::fogStart = 12.0f;
    tb::RenderSettings::fogEnd = 30.0f;

    tb::SceneObject* camObj = tb::SceneObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->GetTransform().SetPosition({0, 6.0f, -10.8f});
    camObj->GetTransform().LookAt(Vector3(0.1f, 0.75f, 0.2f));
    auto* cam = camObj->AddComponent<tb::Camera>();
    cam->SetFieldOfView(40);
    cam->SetBackgroundColor(sky);
    // Every layer is drawn here, the picture's included.
    cam->SetCullingMask(0xFFFFFFFFu);

    tb::SceneObject* sun = tb::SceneObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({48, 35, 0});
    auto* light = sun->AddComponent<tb::Light>();
    light->SetColor(Color(1.0f, 0.95f, 0.86f));
    light->SetIntensity(0.9f);
    light->SetShadows(true);
    light->SetShadowStrength(0.65f);

    auto floorMat = Lit(Color(0.93f, 0.86f, 0.80f), 0.15f);
    floorMat->SetColor("_RimColor", Color(1, 1, 1, 0));
    Solid("Floor", tb::ProceduralMesh::Plane(40, 40, 1, 1), floorMat, {0, 0, 6})
        ->GetComponent<tb::MeshRenderer>()
        ->SetCastShadows(false);

    auto shadowMat = tb::Material::Create("Unlit/Transparent");
    shadowMat->SetTexture("_MainTex", ShadowTexture());
    // Soft contact darkening under each toy, beneath the sun's sharper shadows.
    shadowMat->SetColor("_Color", Color(0.25f, 0.18f, 0.22f, 0.35f));

    // Toys on the table.
    Solid("Pink Box", tb::ProceduralMesh::RoundedBox({1.3f, 1.3f, 1.3f}, 0.28f, 8),
          Lit(Color(1.0f, 0.56f, 0.64f)), {-1.6f, 0.65f, 0.5f}, {0, 24, 0});
    Shadow(shadowMat, {-1.6f, 0, 0.5f}, 2.4f, 2.4f);
    // Rests on the Pink Box, whose top is at 1.3: adding half of its own 0.5 height gives 1.55. It
    // gets no floor shadow because it does not touch the floor.
    Solid("Mint Box", tb::ProceduralMesh::RoundedBox({0.9f, 0.5f, 0.9f}, 0.18f, 6),
          Lit(Color(0.48f, 0.86f, 0.74f)), {-1.25f, 1.55f, 0.4f}, {0, -12, 0});
    Solid("Coral Sphere", tb::ProceduralMesh::UvSphere(0.6f, 48, 24), Lit(Color(1.0f, 0.62f, 0.40f), 0.8f),
          {0.15f, 0.6f, -0.9f});
    Shadow(shadowMat, {0.15f, 0, -0.9f}, 1.7f, 1.7f);
    Solid("Sky Sphere", tb::ProceduralMesh::IcoSphere(0.42f, 4), Lit(Color(0.45f, 0.68f, 1.0f), 0.85f),
          {1.45f, 0.42f, -1.4f});
    Shadow(shadowMat, {1.45f, 0, -1.4f}, 1.2f, 1.2f);
    Solid("Lavender Capsule", tb::ProceduralMesh::Capsule(0.32f, 1.5f, 32, 10),
          Lit(Color(0.74f, 0.62f, 1.0f)), {1.95f, 0.75f, 0.9f});
    Shadow(shadowMat, {1.95f, 0, 0.9f}, 1.0f, 1.0f);
    Solid("Mint Drum", tb::ProceduralMesh::Cylinder(0.45f, 0.5f, 48), Lit(Color(0.50f, 0.88f, 0.70f), 0.6f),
          {-1.35f, 0.25f, -2.3f});
    Shadow(shadowMat, {-1.35f, 0, -2.3f}, 1.3f, 1.3f);
    // Raised to 0.012 to stay clear of its own shadow quad at 0.004.
    Solid("Peach Bubble", tb::ProceduralMesh::DomeBubble(0.4f, 0.4f, 40, 12, 0.12f),
          Lit(Color(1.0f, 0.72f, 0.62f), 0.75f), {0.95f, 0.012f, -2.7f});
    Shadow(shadowMat, {0.95f, 0, -2.7f}, 1.2f, 1.2f);
    Solid("Bubble Sheet", BubbleSheet(), Lit(Color(1.0f, 0.80f, 0.30f), 0.7f), {0.35f, 0.08f, 1.4f},
          {0, -8, 0});
    Shadow(shadowMat, {0.35f, 0, 1.4f}, 2.9f, 2.9f);

    tb::SceneObject* torus = Solid("Torus", tb::ProceduralMesh::Torus(0.55f, 0.2f, 64, 28),
                                   Lit(Color(0.40f, 0.80f, 0.95f), 0.9f), {0, 0, 0});
    tb::SceneObject* torusPivot = tb::SceneObject::Create("Torus Pivot");
    torusPivot->GetTransform().SetPosition({0.35f, 1.25f, 1.4f});
    // Passing false keeps the torus's local position of zero, which puts it at the pivot's centre
    // above the Bubble Sheet.
    torus->GetTransform().SetParent(&torusPivot->GetTransform(), false);
    // The tilt is on the child and the spin on the pivot, so the leaning ring sweeps round a
    // vertical axis while the animation writes only the pivot's angle.
    torus->GetTransform().SetLocalEulerAngles({62, 0, 0});
    AddSpinner(torusPivot, 9.0f);

    // A floating heart sprite.
    tb::SceneObject* heart = tb::SceneObject::Create("Heart Sprite");
    heart->GetTransform().SetPosition({-1.45f, 3.1f, 0.4f});
    heart->GetTransform().SetEulerAngles({18, 0, -8});
    auto* sprite = heart->AddComponent<tb::SpriteRenderer>();
    // At 110 pixels per unit the 128-pixel texture is about 1.16 units wide.
    sprite->SetSprite(tb::Sprite::Create(HeartTexture(), 110.0f));

    // A particle fountain behind the toys.
    tb::SceneObject* fountain = tb::SceneObject::Create("Fountain");
    // Just above the top of the Sky Sphere, which is at 0.42 + 0.42 = 0.84 with the same x and z.
    fountain->GetTransform().SetPosition({1.45f, 0.85f, -1.4f});
    // Points the object's forward axis straight up, the direction in which the cone emits.
    fountain->GetTransform().SetEulerAngles({-90, 0, 0});
    auto* ps = fountain->AddComponent<tb::ParticleSystem>();
    // A fixed seed makes the particles repeatable from run to run when the frame steps are the
    // same.
    ps->randomSeed = 7;
    // With lifetimes of 1.2 to 1.7 seconds, this settles at roughly 100 live particles.
    ps->rateOverTime = 70;
    ps->startLifetime = {1.2f, 1.7f};
    ps->startSpeed = {3.4f, 4.4f};
    ps->startSize = {0.09f, 0.18f};
    ps->startColor = {Color(1.0f, 0.93f, 0.55f), Color(1.0f, 0.55f, 0.75f)};
    ps->gravityModifier = 0.55f;
    ps->shape = tb::ParticleSystem::Shape::Cone;
    ps->shapeRadius = 0.06f;
    ps->shapeAngle = 14;
    ps->simulationSpace = tb::ParticleSystem::Space::World;
    ps->sizeOverLifetime = tb::AnimationCurve({{0, 0.6f}, {0.2f, 1.0f}, {1, 0.3f}});
    // Alpha holds near full until 70% of a particle's life and then drops to 0, so particles fade
    // out instead of vanishing abruptly.
    ps->colorOverLifetime =
        tb::Gradient({{0, Color::white()}, {1, Color::white()}}, {{0, 1}, {0.7f, 0.9f}, {1, 0}});
    ps->bursts.push_back({0.0f, 30, 1, 0.01f});

    // A second camera films the table from above into a texture shown on a picture frame.
    auto picture = tb::RenderTexture::Create(256, 256, 24);
    tb::SceneObject* topCam = tb::SceneObject::Create("Picture Camera");
    topCam->GetTransform().SetPosition({0.2f, 7.5f, -1.2f});
    // Aims slightly forward of straight down, which keeps the view direction from lining up with
    // the up axis and leaving the camera's roll undefined.
    topCam->GetTransform().LookAt(Vector3(0.2f, 0.4f, 0.4f));
    auto* pictureCam = topCam->AddComponent<tb::Camera>();
    pictureCam->SetFieldOfView(48);
    pictureCam->SetTargetTexture(picture);
    // Lower depth renders first, so the texture is ready when the main camera draws the frame that
    // shows it.
    pictureCam->SetDepth(-1);
    pictureCam->SetBackgroundColor(Color(0.98f, 0.90f, 0.80f));
    // Every bit but the picture layer's. The texture must not be sampled by an object drawn into
    // it, and the frame would also show up inside its own picture.
    pictureCam->SetCullingMask(~(1u << kPictureLayer));

    tb::SceneObject* frame =
        Solid("Picture Frame", tb::ProceduralMesh::RoundedBox({1.75f, 1.75f, 0.16f}, 0.08f, 6),
              Lit(Color(0.98f, 0.98f, 0.98f), 0.4f), {0.9f, 2.55f, 3.2f}, {-8, 12, 0});
    frame->SetLayer(kPictureLayer);
    // It floats: a shadow on the floor far below would only puzzle.
    frame->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);
    // Unlit because the texture already contains the lighting of the scene it shows; a lit
    // material would shade it twice.
    auto pictureMat = tb::Material::Create("Unlit");
    pictureMat->SetTexture("_MainTex", picture);
    // The frame is 0.16 deep, so its front face is at -0.08 and the picture sits 0.005 in front of
    // it. The -90 degree turn stands the flat plane up to face the viewer, and 1.5 against the
    // frame's 1.75 leaves a border of 0.125 on each side.
    tb::SceneObject* screen =
        Solid("Picture", tb::ProceduralMesh::Plane(1.5f, 1.5f), pictureMat, {0, 0, -0.085f}, {-90, 0, 0});
    screen->GetTransform().SetParent(&frame->GetTransform(), false);
    // Set on the screen as well as on the frame, since the picture camera's mask has to exclude
    // both objects.
    screen->SetLayer(kPictureLayer);
    screen->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);
}

}  // namespace tamblo
