/*
 * Builds the whole room in code. BuildScene() calls BuildRoom() with default options, and
 * BuildRoom() sets up the camera and light, then leans on Wall(), Mirror() and Toy() for the
 * repeated pieces. Materials and the shadow quad are made once and shared between those calls. At
 * the end the MirrorRoom controller is handed the camera, the facing glass, the sounds and the
 * label. Order matters in two places: the shaders are registered before a mirror asks for one by
 * name, and the facing mirror exists before the controller is wired to it.
 */
#include "toys/MirrorGlass/Scene.h"

#include <memory>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toys/MirrorGlass/MirrorCameraHorizontalSinEffect.h"
#include "toys/MirrorGlass/MirrorCameraVerticalSinEffect.h"
#include "toys/MirrorGlass/MirrorGlass.h"
#include "toys/MirrorGlass/MirrorRoom.h"
#include "toys/MirrorGlass/MirrorShaders.h"
#include "toys/MirrorGlass/RoomArt.h"
#include "toys/kit/PressTween.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyPalette.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace MirrorGlass {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;
namespace Palette = toykit::ToyPalette;

// The room is centred on x 0, z 0, with its floor at y 0, so the walls stand at x ±2.4 and z ±3.5.
// The glass, 2.1 tall and centred at 1.35, runs from y 0.3 to 2.4.
constexpr float kHalfWidth = 2.4f;
constexpr float kHalfDepth = 3.5f;
constexpr float kHeight = 3.0f;
constexpr float kGlassWidth = 1.3f;
constexpr float kGlassHeight = 2.1f;
constexpr float kGlassCentreY = 1.35f;
const Color kWallBehindGlass(1.0f, 0.87f, 0.80f);
const Color kSideWall(0.80f, 0.92f, 0.88f);
const Color kWallBehindViewer(0.87f, 0.83f, 0.98f);

// `size` is measured along the plane's own x and z, before `euler` turns it. A side wall is turned
// about z, which stands its x upright, so it passes its height first.
void Wall(const char* name, Vector3 at, Vector3 euler, Vector2 size, Color color) {
    Obj wall(name);
    wall.At(at).Euler(euler).Mesh(tb::ProceduralMesh::Plane(size.x, size.y, 1, 1),
                                  toykit::SiliconeMaterial(color));
    // The sun shines down from above the ceiling: if these planes cast shadows, the ceiling would
    // put the whole room in shade.
    wall->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);
}

// A framed mirror on a wall: its root faces into the room; the glass is on `glassLayer`, which
// its own camera leaves out.
MirrorGlass* Mirror(const std::string& name, float z, float yaw, int glassLayer, bool ripples,
                    const std::shared_ptr<tb::Material>& brass, const RoomOptions& options) {
    Obj root(name);
    root.At({0.0f, kGlassCentreY, z}).Euler({0.0f, yaw, 0.0f});
    // The frame hangs from the root beside the glass, not under it, so the glass's scale cannot
    // stretch the border.
    Obj("Frame", root).Mesh(MirrorFrame(kGlassWidth, kGlassHeight, 0.09f), brass);
    Obj glass("Glass", root);
    glass.Layer(glassLayer)
        .Scale({kGlassWidth, kGlassHeight, 1.0f})
        .Mesh(GlassQuad(), tb::Material::Create("Mirror/MirrorShader"));
    glass->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);
    Obj cameraObject("MirrorCamera", root);
    auto* camera = cameraObject.Add<tb::Camera>();
    camera->SetEnabled(false);
    // Clears a single bit: for layer 20 the camera draws all layers but 20. The other mirror's
    // glass, on layer 21, stays visible to it, which is what lets reflections nest.
    camera->SetCullingMask(~(1u << glassLayer));
    camera->SetBackgroundColor(kWallBehindViewer);
    // Both effects go on the camera's own object, horizontal before vertical, and start disabled,
    // so even a mirror that can ripple begins plain.
    if (ripples) {
        for (MirrorCameraSinEffect* effect :
             {static_cast<MirrorCameraSinEffect*>(cameraObject.Add<MirrorCameraHorizontalSinEffect>()),
              static_cast<MirrorCameraSinEffect*>(cameraObject.Add<MirrorCameraVerticalSinEffect>())}) {
            effect->SetEnabled(false);
        }
    }
    // This component sits on the glass, not on the root; BuildRoom() counts on that when it takes
    // the parent of the returned mirror's transform.
    auto* mirror = glass.Add<MirrorGlass>();
    mirror->MirrorCamera = camera;
    mirror->RenderingSurfaceTransform = &glass.Transform();
    mirror->MirrorGlassRenderer = glass->GetComponent<tb::MeshRenderer>();
    // Textures of the glass's own shape: it is tall.
    mirror->XPixels = options.texturePixels.x;
    mirror->YPixels = options.texturePixels.y;
    return mirror;
}

// A toy on the floor that hops when tapped, with a soft shadow that stays on the floor.
tb::SceneObject* Toy(const char* name, Vector3 at, float yaw, std::shared_ptr<tb::Mesh> mesh, int note,
                     float shadowRadius, const std::shared_ptr<tb::Material>& plastic,
                     const std::shared_ptr<tb::Material>& shadow,
                     const std::shared_ptr<tb::Mesh>& floorQuad) {
    Obj toy(name);
    toy.At(at).Euler({0.0f, yaw, 0.0f}).Layer(kToyLayer).Mesh(std::move(mesh), plastic).Box();
    // A full hop lasts 0.16 + 0.24 = 0.4 seconds, rising 0.32 and turning 40 degrees on the way
    // up.
    toy.With<toykit::PressTween>([](toykit::PressTween& hop) {
        hop.pressOffset = {0.0f, 0.32f, 0.0f};
        hop.pressEuler = {0.0f, 40.0f, 0.0f};
        hop.pressSeconds = 0.16f;
        hop.returnSeconds = 0.24f;
        hop.ease = tb::Ease::OutQuad;
    });
    toy.Add<RoomToy>()->note = note;
    // The shadow is a separate object, not a child of the toy, so the hop does not lift or turn
    // it. It takes only the toy's x and z and lies 0.006 above the floor plane, so the two
    // surfaces do not coincide.
    Obj blob(std::string(name) + "Shadow");
    blob.At({at.x, 0.006f, at.z}).Scale(shadowRadius * 2.0f).Mesh(floorQuad, shadow);
    blob->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);
    return toy.Get();
}

}  // namespace

void BuildRoom(const RoomOptions& options) {
    // Must come before the Mirror() calls, which create their material from a shader name.
    RegisterMirrorShaders();
    Obj room("MirrorRoom");
    // The one source is used twice: the chassis gets it here, and the controller gets it below as
    // its audioSource.
    tb::AudioSource* tone = toykit::AddSoundSource(*room, RoomTone(), {.loop = true, .volume = 0.35f});
    toykit::AddToyChassis(*room, {}, {tone});

    Obj cameraObject("Main Camera");
    cameraObject.Tag("MainCamera");
    auto* camera = cameraObject.Add<tb::Camera>();
    camera->SetFieldOfView(62.0f);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(40.0f);
    camera->SetKeepWidthBelowAspect(toykit::kToyDesignAspect);
    camera->SetBackgroundColor(kWallBehindViewer);

    // Walls face both ways and both show (one directly, the other in the glass): a high sun and a
    // generous ambient keep them alike, where a low key light left the far wall in shade.
    tb::RenderSettings::ambient = Color(0.84f, 0.80f, 0.80f);
    tb::RenderSettings::groundAmbient = Color(0.74f, 0.66f, 0.62f);
    // These settings are static, not owned by the room, so fog is switched off outright instead of
    // being left as an earlier scene had it.
    tb::RenderSettings::fog = false;
    Obj sun("Sun");
    sun.Euler({72.0f, 30.0f, 0.0f});
    auto* light = sun.Add<tb::Light>();
    light->SetColor(Color(1.0f, 0.95f, 0.88f));
    light->SetIntensity(0.5f);

    Obj floor("Floor");
    floor.Mesh(tb::ProceduralMesh::Plane(2 * kHalfWidth, 2 * kHalfDepth, 1, 1), PlankFloorMaterial());
    floor->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);
    Wall("WallBehindGlass", {0, kHeight / 2, kHalfDepth}, {-90, 0, 0}, {2 * kHalfWidth, kHeight},
         kWallBehindGlass);
    Wall("WallBehindViewer", {0, kHeight / 2, -kHalfDepth}, {90, 0, 0}, {2 * kHalfWidth, kHeight},
         kWallBehindViewer);
    Wall("WallLeft", {-kHalfWidth, kHeight / 2, 0}, {0, 0, -90}, {kHeight, 2 * kHalfDepth}, kSideWall);
    Wall("WallRight", {kHalfWidth, kHeight / 2, 0}, {0, 0, 90}, {kHeight, 2 * kHalfDepth}, kSideWall);
    Wall("Ceiling", {0, kHeight, 0}, {180, 0, 0}, {2 * kHalfWidth, 2 * kHalfDepth}, Palette::Cream);
    Obj("Rug")
        .At({0.0f, 0.01f, 1.8f})
        .Mesh(tb::ProceduralMesh::RoundedCylinder(1.0f, 0.02f, 0.01f, 2, 48),
              toykit::SiliconeMaterial(Palette::Lilac));

    const auto brass = toykit::PlasticMaterial(Color(0.88f, 0.70f, 0.36f), 0.86f);
    // Stands 0.06 in front of the wall, at z 3.44, and the half turn points its +Z back into the
    // room. Only this mirror gets ripple effects, and only this one is kept for the controller.
    MirrorGlass* facing =
        Mirror("MirrorFacing", kHalfDepth - 0.06f, 180.0f, kGlassLayerFacing, true, brass, options);
    if (options.secondMirror) {
        Mirror("MirrorBehind", -kHalfDepth + 0.06f, 0.0f, kGlassLayerBehind, false, brass, options);
    }

    // White, because the toys carry their colours in their vertices; a tinted material would shift
    // them all.
    const auto plastic = toykit::PlasticMaterial(Color::white(), 0.6f);
    const auto shadow = BlobShadowMaterial();
    const auto floorQuad = FloorQuad();
    // The first four names are also used by ScriptedMove() to find the toys, so rename them in
    // both places. The ball is placed at y 0.2, equal to its radius, where the others are placed
    // at 0.
    Toy("Top", {0.75f, 0.0f, 2.2f}, 0.0f, SpinningTop(), 0, 0.26f, plastic, shadow, floorQuad);
    Toy("Blocks", {-0.85f, 0.0f, 2.3f}, 20.0f, BlockStack(), 2, 0.36f, plastic, shadow, floorQuad);
    Toy("Ball", {0.2f, 0.2f, 2.05f}, 0.0f, BeachBall(0.2f), 4, 0.24f, plastic, shadow, floorQuad);
    Toy("Plant", {1.75f, 0.0f, 2.95f}, 0.0f, PottedPlant(), 5, 0.28f, plastic, shadow, floorQuad);
    Obj lamp("Lamp");
    lamp.At({-1.9f, 0.0f, 3.0f}).Mesh(FloorLamp(), plastic);
    // Replaces the single material set by Mesh(). The order follows the submeshes: stand first,
    // then shade.
    lamp->GetComponent<tb::MeshRenderer>()->SetSharedMaterials({plastic, LampShadeMaterial()});
    for (float x : {-1.45f, 1.45f}) {
        Obj(x < 0 ? "ShelfLeft" : "ShelfRight").At({x, 0.0f, -kHalfDepth + 0.2f}).Mesh(BookShelf(), plastic);
    }

    auto* controller = room.Add<MirrorRoom>();
    controller->viewer = camera;
    controller->glass = facing->RenderingSurfaceTransform;
    // The glass's parent is the mirror's root, which also holds the camera object carrying the
    // ripple effects.
    controller->rippleMirror = facing->GetTransform().Parent();
    controller->toyLayer = kToyLayer;
    controller->audioSource = tone;
    controller->hopClips = HopChimes();
    controller->clickClip = SwitchClick();
    controller->distance = options.distance;

    // Without UI the controller's rippleLabel is left unassigned here, and there is no button to
    // call CycleRipple().
    if (!options.ui) return;
    // The names "ToyCanvas", "Tray" and "Ripple" form the path that ScriptedMove() and the tour
    // script click, so they must change together.
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* tray = toykit::ToyUi::Tray("Tray", &canvas->GetTransform(), 230.0f, 170.0f);
    // Outlines a wavy band as one closed polygon of 50 points. The upper edge runs left to right
    // over x -1 to 1, two full waves. At i = 15, x is 0.25 and the sine is 1, so y is 0.28 + 0.18
    // = 0.46.
    std::vector<Vector2> wave;
    for (int i = 0; i <= 24; ++i) {
        const float x = -1.0f + static_cast<float>(i) / 12.0f;
        wave.push_back({x, 0.28f * std::sin(x * 6.2832f) + 0.18f});
    }
    // The lower edge runs back from right to left, so the outline closes without crossing itself.
    // At x 0.25 it lies at 0.28 - 0.18 = 0.10, making the band 0.36 thick measured upright.
    for (int i = 24; i >= 0; --i) {
        const float x = -1.0f + static_cast<float>(i) / 12.0f;
        wave.push_back({x, 0.28f * std::sin(x * 6.2832f) - 0.18f});
    }
    tb::Button* button = toykit::ToyUi::PictureButton("Ripple", tray, {-250.0f, 0.0f}, 130.0f, Palette::Teal,
                                                      toykit::ToyUi::OutlineIcon("mirror.wave", wave));
    toykit::ToyUi::OnClick(button, controller, &MirrorRoom::CycleRipple);
    toykit::ToyUi::Label("Caption", tray, {40.0f, 28.0f}, {420.0f, 60.0f}, "Mirror", 40.0f,
                         toykit::ToyUi::kInk, false);
    // The text starts as "Plain" to agree with the effects, which Mirror() leaves disabled.
    controller->rippleLabel =
        toykit::ToyUi::Label("Mode", tray, {40.0f, -22.0f}, {420.0f, 80.0f}, "Plain", 60.0f);
}

void BuildScene(tb::Scene&) {
    BuildRoom({});
}

}  // namespace MirrorGlass
