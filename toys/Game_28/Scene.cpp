/*
 * Builds the whole toy in one pass: sound and stage, then the flower object, the ground, the stem
 * with its leaves, the petals, the head and the counter. The flower component is made early
 * because the ground and the leaves keep a reference to it for reporting landings. Petals are
 * children of the flower object, which is how each finds its flower again. The flower's own
 * settings are filled in last, when the camera, the sound and the label exist.
 */
#include "toys/Game_28/Scene.h"

#include <array>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "toys/Game_28/FlowerGame.h"
#include "toys/Game_28/FlowerModel.h"
#include "toys/Game_28/GroungMgr.h"
#include "toys/Game_28/PetalScript.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/sound/SoundLayers.h"
#include "toys/kit/ui/ToyCounter.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_28 {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;

// A layer index: the petals carry it as it is, while the flower's press check takes it as a bit
// mask, 1 << 8 = 256.
constexpr int kPetalLayer = 8;
// Goes with the 36 degree step in BuildScene: ten steps make the full circle.
constexpr int kPetals = 10;
// The meshes and the press boxes are both sized from these two, so they change together.
constexpr float kPetalLength = 1.45f;
constexpr float kPetalWidth = 0.8f;
// The head's middle, and its turn up toward the camera.
constexpr Vector3 kHead{0.0f, 3.05f, 0.25f};
constexpr Vector3 kHeadTurn{-38.0f, 0.0f, 0.0f};

// A petal pulled off: the rustle of its edge leaving the others and a soft pop as it lets go.
std::shared_ptr<tb::AudioClip> PluckSound() {
    const std::array<toykit::SoundLayers::Layer, 2> layers = {{
        {tb::Synth::Whoosh({.seed = 2801, .pitch = 2.6f, .seconds = 0.22f}), 0.0f, 0.55f},
        {tb::Synth::Pop({.seed = 2802, .pitch = 0.7f, .wetness = 0.05f, .seconds = 0.1f}), 0.06f, 0.8f},
    }};
    // The tests count plucks by this clip name.
    return toykit::SoundLayers::Mix("flower.pluck", layers);
}

// Sheets lit from both sides, their colours in their vertices.
std::shared_ptr<tb::Material> SheetMaterial(float glossiness) {
    // White, so that the vertex colours switched on below show untinted.
    auto m = toykit::SiliconeMaterial(Color::white(), true);
    m->SetFloat("_VertexColor", 1.0f);
    m->SetFloat("_Glossiness", glossiness);
    m->SetFloat("_Wrap", 0.6f);
    return m;
}

std::shared_ptr<tb::Material> VertexPlastic(float glossiness) {
    auto m = toykit::PlasticMaterial(Color::white(), glossiness);
    m->SetFloat("_VertexColor", 1.0f);
    return m;
}

void BuildGround(FlowerGame* flower) {
    toykit::FeltStyle grass;
    grass.name = "flower grass";
    grass.color = Color(0.42f, 0.70f, 0.30f);
    grass.blotch = 0.22f;
    grass.fibre = 0.18f;
    grass.nap = 0.0f;
    auto lawn = toykit::PictureMaterial(toykit::MakeFeltTexture(grass), 0.1f);
    // Eight repeats over 40 units, one every 5.
    lawn->SetVector("_MainTex_ST", tb::Vector4(8.0f, 8.0f, 0.0f, 0.0f));
    Obj ground("Ground");
    ground.AtWorld({0.0f, 0.0f, 6.0f}).Mesh(tb::ProceduralMesh::Plane(40.0f, 40.0f), lawn);
    // One unit thick with its top at y = 0, level with the plane that is drawn.
    ground.Box({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    ground.Add<GroungMgr>()->flowerGame = flower;
    const auto blades = SheetMaterial(0.2f);
    // The -6 undoes the ground's own +6, so the tufts centre on the world origin. In the same way
    // the -5.45 below puts the small ring at z = 0.55, where the stem goes in.
    Obj("Tufts", ground).At({0.0f, 0.0f, -6.0f}).Mesh(FlowerModel::Grass(9.0f, 9.0f, 0.9f, 70, 2803), blades);
    // A ring of blades round the foot of the stem.
    Obj("Foot", ground).At({0.0f, 0.0f, -5.45f}).Mesh(FlowerModel::Grass(0.7f, 0.5f, 0.0f, 5, 2804), blades);

    // Soft green hills along the horizon and a few clouds, so the lawn does not end on a ruler line.
    const auto hill = toykit::SiliconeMaterial(Color(0.50f, 0.76f, 0.40f));
    const auto farHill = toykit::SiliconeMaterial(Color(0.62f, 0.82f, 0.52f));
    // One sphere serves hills and clouds, stretched by scale. The hills' centres lie below the
    // lawn, so only their tops rise over it.
    const auto sphere = tb::ProceduralMesh::UvSphere(0.5f, 40, 20);
    Obj("HillLeft").AtWorld({-9.0f, -1.2f, 24.0f}).Scale({22.0f, 6.0f, 8.0f}).Mesh(sphere, farHill);
    Obj("HillRight").AtWorld({10.0f, -1.6f, 22.0f}).Scale({20.0f, 6.5f, 8.0f}).Mesh(sphere, hill);
    const auto cloud = toykit::SiliconeMaterial(Color(1.0f, 1.0f, 1.0f));
    cloud->SetColor("_EmissionColor", Color(0.6f, 0.6f, 0.64f));
    struct Puff {
        Vector3 at;
        float size;
    };
    // Two clouds: the first three puffs make the left one, the other four the right one, a little
    // farther off.
    const std::array<Puff, 7> puffs = {{{{-6.6f, 4.3f, 26.0f}, 1.9f},
                                        {{-5.4f, 4.6f, 26.0f}, 2.4f},
                                        {{-4.2f, 4.2f, 26.0f}, 1.7f},
                                        {{3.9f, 5.0f, 27.0f}, 1.6f},
                                        {{5.0f, 5.35f, 27.0f}, 2.2f},
                                        {{6.2f, 5.1f, 27.0f}, 1.8f},
                                        {{7.1f, 4.8f, 27.0f}, 1.2f}}};
    for (const Puff& p : puffs) {
        Obj("Cloud").AtWorld(p.at).Scale({p.size, p.size * 0.62f, p.size * 0.5f}).Mesh(sphere, cloud);
    }
}

void BuildStem(FlowerGame* flower) {
    const auto green = toykit::PlasticMaterial(Color(0.34f, 0.62f, 0.24f), 0.45f);
    // Starts below the lawn and ends about 0.24 behind the head's middle, inside the calyx, so
    // neither end of the tube shows.
    const std::array<Vector3, 5> points = {{{0.0f, -0.1f, 0.55f},
                                            {0.1f, 0.9f, 0.58f},
                                            {-0.06f, 1.8f, 0.55f},
                                            {0.02f, 2.5f, 0.48f},
                                            kHead + Vector3(0.0f, -0.2f, 0.14f)}};
    const std::vector<Vector3> path = tb::SweepPath::Smooth(points, 10);
    Obj("Stem").Mesh(tb::ProceduralMesh::Tube(path, 0.075f, 14), green);

    // The leaves catch petals too: a petal that comes to rest on one has landed.
    const auto leafMesh = FlowerModel::Leaf(1.7f, 0.72f);
    const auto leafMaterial = SheetMaterial(0.45f);
    struct LeafPlace {
        const char* name;
        Vector3 at;
        Vector3 euler;
    };
    // The yaws, -112 and 68, are 180 degrees apart, so the leaves grow to opposite sides.
    const std::array<LeafPlace, 2> leaves = {{{"LeafLeft", {0.07f, 0.85f, 0.58f}, {-6.0f, -112.0f, 0.0f}},
                                              {"LeafRight", {-0.02f, 1.45f, 0.56f}, {-2.0f, 68.0f, 0.0f}}}};
    for (const LeafPlace& l : leaves) {
        Obj leaf(l.name);
        leaf.AtWorld(l.at).Euler(l.euler).Mesh(leafMesh, leafMaterial);
        // Along its upper face, from the stalk to where the tip droops.
        leaf.Box({0.0f, 0.18f, 0.78f}, {0.48f, 0.06f, 1.25f});
        // The same component as the lawn's, so a landing here is reported the same way.
        leaf.Add<GroungMgr>()->flowerGame = flower;
    }
}

}  // namespace

// Run once for each load of the scene. The petals are placed in the head's tilted frame, so moving
// or turning the head carries them, the dome and the calyx along, but not the leaves; the stem's
// top follows the head's position only.
void BuildScene(tb::Scene&) {
    Obj flowerObject("Flower");
    tb::AudioSource* source = toykit::AddSoundSource(*flowerObject.Get());
    toykit::AddToyChassis(*flowerObject.Get(), {source});

    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.0f, 5.4f, -8.6f};
    stage.lookAt = {0.0f, 2.35f, 0.35f};
    stage.fieldOfView = 40.0f;
    stage.top = Color(0.62f, 0.82f, 0.98f);
    stage.bottom = Color(0.93f, 0.96f, 0.92f);
    stage.lightEuler = {42.0f, 28.0f, 0.0f};
    stage.backdropDistance = 30.0f;
    stage.shadowStrength = 0.35f;
    tb::Camera* camera = toykit::BuildToyStage(stage);

    flowerObject.AtWorld(kHead).Euler(kHeadTurn);
    auto* flower = flowerObject.Add<FlowerGame>();
    BuildGround(flower);
    BuildStem(flower);

    // Two rings of five, the upper one turned half a petal from the lower so each petal shows
    // between two of the other ring; their bodies stand apart, so a held petal touches none.
    const auto petalMaterial = SheetMaterial(0.35f);
    // The first mesh is for the upper ring. The lower ring's is a little shorter and wider, 1.392
    // by 0.832, yet both use the same box.
    const std::array<std::shared_ptr<tb::Mesh>, 2> petalMeshes = {
        FlowerModel::Petal(kPetalLength, kPetalWidth, Color(0.97f, 0.50f, 0.70f)),
        FlowerModel::Petal(kPetalLength * 0.96f, kPetalWidth * 1.04f, Color(0.99f, 0.60f, 0.76f))};
    for (int i = 0; i < kPetals; ++i) {
        const bool upper = i % 2 == 0;
        // 9, 45, 81 and so on: 36 degrees between neighbours, 72 between petals of the same ring.
        const float angle = 36.0f * static_cast<float>(i) + 9.0f;
        Obj petal("Petal_" + std::to_string(i), flowerObject);
        // The offset turns with the petal, putting its base 0.16 out from the middle, under the
        // dome. The rings are 0.1 apart in height and the boxes 0.09 thick. Each box runs from
        // about 0.39 to 1.41 along the petal, so it begins near the dome's rim.
        petal.At(tb::Quaternion::Euler(0.0f, angle, 0.0f) * Vector3(0.0f, upper ? 0.05f : -0.05f, 0.16f))
            .Euler({upper ? -9.0f : -5.0f, angle, 0.0f})
            .Layer(kPetalLayer)
            .Mesh(petalMeshes[upper ? 0 : 1], petalMaterial)
            .Box({0.0f, 0.05f, 0.62f * kPetalLength}, {0.55f * kPetalWidth, 0.09f, 0.7f * kPetalLength});
        auto* body = petal->AddComponent<tb::Rigidbody>();
        body->SetMass(0.05f);
        // Strong drag levels off the fall at about 2.8 units a second under a gravity of 9.81.
        body->SetDrag(3.5f);
        body->SetAngularDrag(3.0f);
        // With no gravity, this is the state Regrow restores; it must agree with `isDefault`
        // starting out true.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        body->SetInterpolation(tb::RigidbodyInterpolation::Interpolate);
        // Added after the body, which its Awake looks up on the same object.
        petal.Add<PetalScript>();
    }
    // Raised by 0.1 so the dome covers the petals' bases, while the calyx closes the head from
    // below.
    Obj("Centre", flowerObject)
        .At({0.0f, 0.1f, 0.0f})
        .Mesh(FlowerModel::Centre(0.55f, 0.27f), VertexPlastic(0.5f));
    Obj("Calyx", flowerObject).At({0.0f, -0.08f, 0.0f}).Mesh(FlowerModel::Calyx(0.42f), VertexPlastic(0.4f));

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("FlowerCanvas");
    // The tests find the label by the path FlowerCanvas/Count.
    toykit::ToyCounter* count = toykit::ToyUi::Counter("Count", &canvas->GetTransform(), {0.0f, 690.0f},
                                                       {600.0f, 170.0f}, "", 140.0f, Color::white());
    toykit::ToyUi::Label("Caption", &canvas->GetTransform(), {0.0f, 590.0f}, {600.0f, 70.0f}, "petals", 48.0f,
                         Color(1.0f, 1.0f, 1.0f, 0.9f));

    // Ample reach, as the head is about 9 units from the camera.
    flower->rangeCheck = 60.0f;
    flower->layerCheck = 1 << kPetalLayer;
    flower->mainCamera = camera;
    flower->audioSource = source;
    flower->audioClip = PluckSound();
    flower->textAll = count;
}

}  // namespace Game_28
