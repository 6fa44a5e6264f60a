/*
 * Builds the spinner's scene: the stage and camera, a felt mat, the spinner with its colliders,
 * and the rings that blur it at speed. The hierarchy splits the motion: the root is dragged, the
 * body under it spins, and the blur hangs from the root, so it follows a drag without turning with
 * the body. The controller is wired to the camera and body once they exist, and the blur then gets
 * the controller along with its ring materials and colours.
 */
#include "toys/Game_12/Scene.h"

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "toys/Game_12/SpinBlur.h"
#include "toys/Game_12/SpinnerController.h"
#include "toys/Game_12/SpinnerModel.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"

namespace Game_12 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;
namespace Model = SpinnerModel;

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.0f, 0.0f, -10.0f};
    stage.lookAt = {0.0f, 0.0f, 0.0f};
    stage.orthographicSize = 4.8f;
    stage.top = Color(0.74f, 0.75f, 0.78f);
    stage.bottom = Color(0.60f, 0.61f, 0.64f);
    stage.lightEuler = {38.0f, 30.0f, 0.0f};
    stage.shadowStrength = 0.45f;
    tb::Camera* camera = toykit::BuildToyStage(stage);

    toykit::FeltStyle felt;
    felt.name = "spinner desk mat";
    felt.color = Color(0.56f, 0.57f, 0.60f);
    felt.nap = 0.02f;
    felt.blotch = 0.05f;
    felt.seed = 1201;
    auto mat = toykit::PictureMaterial(toykit::MakeFeltTexture(felt), 0.15f);
    // The first two numbers tile the texture and the last two shift it. On a mat of 12 by 20, 8 by
    // 14 repeats make each one about 1.5 by 1.43 units, so the felt is hardly stretched.
    mat->SetVector("_MainTex_ST", tb::Vector4(8.0f, 14.0f, 0.0f, 0.0f));
    // The turn of -90 degrees stands the flat plane up to face the camera, and z 0.5 puts it
    // behind the spinner.
    Obj("Desk")
        .AtWorld({0.0f, 0.0f, 0.5f})
        .Euler({-90.0f, 0.0f, 0.0f})
        .Mesh(tb::ProceduralMesh::Plane(12.0f, 20.0f), mat);

    Obj root("Spinner");
    root.AtWorld({0.0f, 0.35f, 0.0f});
    toykit::AddToyChassis(*root.Get());

    const auto anodised = toykit::PlasticMaterial(Color(0.10f, 0.34f, 0.86f), 0.82f);
    const auto chrome = toykit::PlasticMaterial(Color(0.66f, 0.69f, 0.74f), 0.98f);
    const auto steel = toykit::PlasticMaterial(Color(0.50f, 0.53f, 0.58f), 0.9f);

    Obj body("Body", root);
    body.Mesh(Model::Body(), anodised);
    Obj("Rims", body).Mesh(Model::WeightRims(), chrome);
    const auto weight = Model::Weight();
    for (int i = 0; i < Model::kArms; ++i) {
        const Vector2 c = Model::WeightCentre(i);
        Obj("Weight_" + std::to_string(i), body).At({c.x, c.y, 0.0f}).Mesh(weight, steel);
        // The arm from the middle out to its round end, on the pointer's layer.
        const Vector2 mid = c * 0.5f;
        // The sphere offsets are relative to this object, halfway along the arm. With a weight 2
        // units out, the object sits at 1 and the spheres at 2 and 0.6. It has no mesh, only
        // colliders, and being under the body they turn with the arm that is seen.
        Obj("Arm_" + std::to_string(i), body)
            .At({mid.x, mid.y, 0.0f})
            .Layer(kSpinnerLayer)
            .Sphere(Model::kLobeRadius, {c.x - mid.x, c.y - mid.y, 0.0f})
            .Sphere(Model::kLobeRadius, {-mid.x * 0.4f, -mid.y * 0.4f, 0.0f});
    }
    Obj("Bearing", body).Mesh(Model::Bearing(), steel);
    // The hub stands proud of the arms, so a press on it meets the hub's collider first.
    Obj("Hub", body)
        .Mesh(Model::HubCaps(), chrome)
        .Layer(kSpinnerLayer)
        .Tag("Spin")
        .Sphere(Model::kHubRadius + 0.05f, {0.0f, 0.0f, -0.5f});

    // The blur is thickest where the arms sweep every point (the waists and the middle) and thins
    // out over the round ends, which only cover part of their circle.
    Obj blur("Blur", root);
    std::vector<std::shared_ptr<tb::Material>> rings;
    const std::vector<Color> blurColors = {Color(0.16f, 0.40f, 0.90f, 0.62f),
                                           Color(0.30f, 0.50f, 0.92f, 0.45f),
                                           Color(0.45f, 0.60f, 0.95f, 0.22f)};
    // Ring i fills the band from radii[i] to radii[i + 1], so there must be one more radius than
    // there are colours.
    const float radii[] = {Model::kHubRadius + 0.1f, 1.05f, Model::kArmReach + 0.2f,
                           Model::kArmReach + Model::kLobeRadius - 0.02f};
    for (size_t i = 0; i < blurColors.size(); ++i) {
        // Each ring has a material of its own, as the tints differ, and starts at alpha 0, so
        // nothing of it shows at rest. The alphas above reach SpinBlur through blurColors.
        rings.push_back(toykit::GlassMaterial(blurColors[i].WithAlpha(0.0f)));
        Obj("Ring_" + std::to_string(i), blur).Mesh(Model::BlurRing(radii[i], radii[i + 1]), rings.back());
    }

    auto* spinner = root.Add<SpinnerController>();
    spinner->_inCreaseSpeed = 0.1f;
    // Speed lost per second: a spin of 18 comes to rest in 1.8 s.
    spinner->_deCreaseSpeed = 10.0f;
    // A mask with one bit per layer, not the layer's number: layer 8 gives 256.
    spinner->_layerCheck = 1 << kSpinnerLayer;
    spinner->_cameraMain = camera;
    // The body and not the root, so that spinning leaves the root and the blur under it unturned.
    spinner->m_tran_Spinner = &body.Transform();
    blur.With<SpinBlur>([&](SpinBlur& b) {
        b.spinner = spinner;
        b.rings = rings;
        b.colors = blurColors;
    });
}

}  // namespace Game_12
