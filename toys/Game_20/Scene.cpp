#include "toys/Game_20/Scene.h"

#include <array>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/Game_20/DeformerMesh.h"
#include "toys/Game_20/MeshDeformInput.h"
#include "toys/Game_20/SlabMesh.h"
#include "toys/kit/PatternTexture.h"
#include "toys/kit/SoundSwitchFollower.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_20 {

namespace {

using tb::Color;
using tb::Vector3;

// Half-sizes of the slab in its own units. The slab's local scale is 1, so forces and springs work
// in those units, while the dish it sits in is scaled up: the dents come out wide and soft.
const Vector3 kHalf{1.05f, 0.20f, 0.80f};
constexpr float kDishScale = 2.0f;

SlabShape Slab(float spacing) {
    return {.half = kHalf, .edgeRadius = 0.18f, .cornerRadius = 0.22f, .spacing = spacing};
}

const std::array<toykit::PatternStyle, 4> kSlimes = {{
    {"Bubblegum", toykit::Pattern::Swirl, Color(1.0f, 0.58f, 0.80f), Color(1.0f, 0.74f, 0.88f), 256, 256,
     201},
    {"Lagoon", toykit::Pattern::Marble, Color(0.42f, 0.76f, 1.0f), Color(0.72f, 0.92f, 1.0f), 256, 256, 202},
    {"Matcha", toykit::Pattern::Dots, Color(0.62f, 0.88f, 0.52f), Color(0.86f, 0.98f, 0.78f), 256, 256, 203},
    {"Galaxy", toykit::Pattern::Stripes, Color(0.66f, 0.56f, 1.0f), Color(0.92f, 0.76f, 1.0f), 256, 256, 204},
}};

std::shared_ptr<tb::Material> Slime(const std::shared_ptr<tb::Texture2D>& texture) {
    auto m = tb::Material::Create("Transparent");
    m->SetMainTexture(texture);
    m->SetColor("_Color", Color(1.0f, 1.0f, 1.0f, 0.80f));
    // Wet and glassy: a tight, bright highlight and a strong rim where the slab turns away.
    m->SetFloat("_Glossiness", 0.88f);
    m->SetFloat("_Specular", 1.1f);
    m->SetFloat("_Wrap", 0.05f);
    m->SetColor("_RimColor", Color(1.0f, 1.0f, 1.0f, 0.55f));
    m->SetFloat("_RimPower", 2.2f);
    return m;
}

tb::Transform* AddDish() {
    tb::SceneObject* dish = tb::SceneObject::Create("Dish");
    dish->GetTransform().SetLocalScale(Vector3::one() * kDishScale);
    tb::SceneObject* plate = tb::SceneObject::Create("Plate", &dish->GetTransform());
    plate->GetTransform().SetLocalPosition({0.0f, -kHalf.y - 0.05f, 0.0f});
    plate->AddComponent<tb::MeshFilter>()->SetSharedMesh(
        tb::ProceduralMesh::RoundedBox({2.7f, 0.10f, 2.1f}, 0.05f, 6));
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", Color(0.80f, 0.82f, 0.95f));
    m->SetFloat("_Glossiness", 0.55f);
    m->SetFloat("_Specular", 0.3f);
    plate->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(m);
    return &dish->GetTransform();
}

void AddButtons(MeshDeformInput* input, const std::vector<std::shared_ptr<tb::Texture2D>>& textures) {
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* tray = toykit::ToyUi::Tray("Slimes", &canvas->GetTransform(), 230.0f, 190.0f);
    const float step = 200.0f;
    const float first = -1.5f * step;
    for (size_t i = 0; i < textures.size(); ++i) {
        tb::Button* button = toykit::ToyUi::PictureButton(
            "Slime_" + kSlimes[i].name, tray, {first + step * static_cast<float>(i), 0.0f}, 160.0f,
            kSlimes[i].base, tb::Sprites::Get(tb::Icon::Circle), kSlimes[i].accent);
        std::shared_ptr<tb::Texture2D> texture = textures[i];
        toykit::ToyUi::OnClick(button, input, [texture](MeshDeformInput& c) { c.ChangeTexture(texture); });
    }
}

}  // namespace

void BuildSlime(const SlimeOptions& options) {
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.0f, 10.0f, -10.0f};
    stage.lookAt = {0.0f, -0.9f, 0.4f};
    stage.top = Color(0.94f, 0.92f, 1.00f);
    stage.bottom = Color(0.86f, 0.94f, 0.98f);
    // From the upper left, a little toward the camera: each dent gets a lit and a shaded wall.
    stage.lightEuler = {34.0f, 52.0f, 0.0f};
    toykit::BuildToyStage(stage);
    tb::Transform* dish = AddDish();

    std::vector<std::shared_ptr<tb::Texture2D>> textures;
    for (const toykit::PatternStyle& style : kSlimes) textures.push_back(toykit::MakePatternTexture(style));

    tb::SceneObject* slab = tb::SceneObject::Create("Slime", dish);
    slab->AddComponent<tb::MeshFilter>()->SetSharedMesh(MakeSlabMesh(Slab(options.spacing)));
    auto material = Slime(textures.front());
    slab->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(material);
    // The rays only need the rest shape, and a coarse one.
    slab->AddComponent<tb::MeshCollider>()->SetSharedMesh(
        MakeSlabMesh(Slab(std::max(options.spacing, 0.08f))));
    slab->AddComponent<DeformerMesh>();

    tb::SceneObject* root = tb::SceneObject::Create("SlimeInput");
    const toykit::ToyChassis chassis = toykit::AddToyChassis(*root);
    auto* input = root->AddComponent<MeshDeformInput>();
    input->maSlime = material;
    // Gentler than the default, from further out: the push under the finger then points more
    // down than sideways, so the pit's floor keeps its vertices instead of losing them to the
    // walls, and a held finger sinks about 40% into the slab in a round, wide dent.
    input->force = 11.0f;
    input->forceOffset = 0.3f;
    // Thick and sticky: low, very wet.
    auto* loop = toykit::AddSoundSource(
        *root,
        tb::Synth::Squish(
            {.seed = 201, .pitch = 0.7f, .wetness = 0.95f, .seconds = 2.0f, .name = "slime.loop"}),
        {.loop = true, .volume = 0.6f});
    input->_audio = loop;
    chassis.sound->sources = {loop};

    if (options.buttons) AddButtons(input, textures);
}

void BuildScene(tb::Scene&) {
    BuildSlime({});
}

}  // namespace Game_20
