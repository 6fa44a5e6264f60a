/*
 * Makes the looks and sounds of the memory table: the card prefabs, the baize in its frame and
 * four mixed clips. The functions share no state beyond the constants here. CardTemplates makes
 * the mesh and materials once and hands them to prefabs that build cards on demand; a prefab gives
 * its cards the name that the controller compares to tell a pair. BuildTable puts its objects
 * straight into the world, and MakeSounds returns clips for the controller to play.
 */
#include "toys/GameAdd_Memory/CardArt.h"

#include <array>
#include <string>

#include "platform/audio/synth/Synth.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "toys/GameAdd_Memory/Card.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/mesh/CardMesh.h"
#include "toys/kit/pictures/ToyPictures.h"
#include "toys/kit/sound/SoundLayers.h"

namespace GameAdd_Memory::CardArt {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;
namespace Pictures = toykit::ToyPictures;
using Pictures::Symbol;

// The symbol also supplies the card's name, so two entries with the same symbol would count as
// pairs of each other, whatever their colors.
struct Face {
    Symbol symbol;
    Color color;
};
// The order matters when fewer faces are asked for: the scene keeps the front of this list, so
// three faces means heart, star and bolt.
constexpr std::array<Face, 9> kFaces = {{
    {Symbol::Heart, {0.93f, 0.22f, 0.32f}},
    {Symbol::Star, {1.00f, 0.55f, 0.12f}},
    {Symbol::Bolt, {0.96f, 0.74f, 0.08f}},
    {Symbol::Clover, {0.26f, 0.70f, 0.30f}},
    {Symbol::Circle, {0.12f, 0.72f, 0.76f}},
    {Symbol::Drop, {0.22f, 0.50f, 0.96f}},
    {Symbol::Diamond, {0.52f, 0.32f, 0.92f}},
    {Symbol::Moon, {0.30f, 0.26f, 0.66f}},
    {Symbol::Triangle, {0.96f, 0.38f, 0.66f}},
}};
constexpr Color kNavy{0.08f, 0.12f, 0.30f};
constexpr Color kGold{0.96f, 0.77f, 0.32f};

}  // namespace

std::vector<tb::Prefab> CardTemplates(int layer) {
    const auto mesh = toykit::CardMesh(kCardSize, kCardThickness, 0.11f);
    const auto edge = toykit::PlasticMaterial(Color(0.97f, 0.94f, 0.86f), 0.4f);
    // One back serves all the faces, so a card lying face down does not give its symbol away.
    const auto back =
        toykit::PictureMaterial(Pictures::CardBack(kNavy, kGold, 256, Pictures::kLandscapeCard), 0.45f);
    std::vector<tb::Prefab> templates;
    for (const Face& face : kFaces) {
        auto front = toykit::PictureMaterial(
            Pictures::CardFace(face.symbol, face.color, 256, Pictures::kLandscapeCard), 0.35f);
        // The face is on the card's +z side, which the face-up turn shows upside down: its
        // picture is turned half round to read upright.
        front->SetVector("_MainTex_ST", tb::Vector4(-1.0f, -1.0f, 1.0f, 1.0f));
        const std::string name = "Card_" + std::string(Pictures::SymbolName(face.symbol));
        // Captures by value: the prefab runs after this function has returned, so it keeps its own
        // hold on the mesh, the materials and the name.
        templates.emplace_back([=](tb::Transform* parent) -> tb::SceneObject* {
            Obj card(name, parent);
            // Face down: the back (the outline's front, -z) looks up.
            card.Euler({90.0f, 0.0f, 0.0f}).Layer(layer).Mesh(mesh, edge);
            // The order follows the parts of the card mesh. Swapping the last two would show the
            // symbols on cards that lie face down.
            card->GetComponent<tb::MeshRenderer>()->SetSharedMaterials({edge, back, front});
            // The tap ray tests this box, not the mesh. It is twice as thick as the card, 0.1
            // against 0.05.
            card.Box({}, Vector3(kCardSize.x, kCardSize.y, kCardThickness * 2.0f));
            card.Add<Card>();
            return card.Get();
        });
    }
    return templates;
}

void BuildTable(float halfWidth, float halfDepth) {
    auto baize = toykit::SurfaceMaterial(toykit::MakeFeltTexture({.name = "memory baize",
                                                                  .color = Color(0.12f, 0.42f, 0.24f),
                                                                  .size = 128,
                                                                  .nap = 0.03f,
                                                                  .seed = 21}),
                                         {.tiling = tb::Vector2(halfWidth * 0.9f, halfDepth * 0.9f),
                                          .glossiness = 0.08f,
                                          .specular = 0.05f,
                                          .rim = Color(0.6f, 1.0f, 0.7f, 0.05f)});
    // A dealt card is centred on y = 0, so its underside is at -0.025. The baize lies at that
    // height and the cards rest on it.
    const float top = -kCardThickness * 0.5f;
    Obj("Baize")
        .AtWorld({0.0f, top, 0.0f})
        .Mesh(tb::ProceduralMesh::Plane(2 * halfWidth, 2 * halfDepth, 1, 1), baize);

    auto wood = toykit::SurfaceMaterial(
        toykit::MakeWoodTexture({.name = "memory frame",
                                 .light = Color(0.62f, 0.36f, 0.18f),
                                 .dark = Color(0.40f, 0.20f, 0.09f),
                                 .width = 64,
                                 .height = 256,
                                 .boards = 1,
                                 .seed = 22}),
        {.glossiness = 0.8f, .specular = 0.5f, .rim = Color(1.0f, 0.85f, 0.7f, 0.25f)});
    // The rails sit just outside the baize and sink 0.06 below it, so no gap shows: they reach
    // from top - 0.06 to top + 0.22. The side rails are longer by one rim at both ends and fill
    // the corners; the near and far rails fit between them.
    const float rim = 0.5f, height = 0.28f;
    struct Rail {
        const char* name;
        Vector3 at, size;
    };
    const Rail rails[] = {
        {"Rail_Left",
         {-halfWidth - rim * 0.5f, top + height * 0.5f - 0.06f, 0.0f},
         {rim, height, 2 * halfDepth + 2 * rim}},
        {"Rail_Right",
         {halfWidth + rim * 0.5f, top + height * 0.5f - 0.06f, 0.0f},
         {rim, height, 2 * halfDepth + 2 * rim}},
        {"Rail_Near",
         {0.0f, top + height * 0.5f - 0.06f, -halfDepth - rim * 0.5f},
         {2 * halfWidth, height, rim}},
        {"Rail_Far",
         {0.0f, top + height * 0.5f - 0.06f, halfDepth + rim * 0.5f},
         {2 * halfWidth, height, rim}},
    };
    for (const Rail& r : rails) {
        Obj(r.name).AtWorld(r.at).Mesh(tb::ProceduralMesh::RoundedBox(r.size, 0.1f, 4), wood);
    }
}

Sounds MakeSounds() {
    using toykit::SoundLayers::Layer;
    // Uses two seeds, `seed` and `seed + 1`, so calls need seeds at least two apart. Pitch scales
    // both layers: at 0.72 the whoosh drops from 2.4 to 1.728.
    auto flick = [](const char* name, float pitch, uint32_t seed) {
        const std::array<Layer, 2> layers = {{
            {tb::Synth::Whoosh({.seed = seed, .pitch = 2.4f * pitch, .seconds = 0.12f}), 0.0f, 0.7f},
            {tb::Synth::SoftClick({.seed = seed + 1, .pitch = 1.1f * pitch, .seconds = 0.04f}), 0.07f, 0.9f},
        }};
        return toykit::SoundLayers::Mix(name, layers);
    };
    Sounds s;
    s.flip = flick("memory.flip", 1.0f, 511);
    s.hide = flick("memory.hide", 0.72f, 513);
    // Starts with the whoosh of a plain flip, because this clip plays instead of the flip when the
    // second card matches.
    const std::array<Layer, 3> match = {{
        {tb::Synth::Whoosh({.seed = 515, .pitch = 2.4f, .seconds = 0.12f}), 0.0f, 0.5f},
        {tb::Synth::Chime({.seed = 516, .frequency = 1568.0f, .seconds = 1.4f}), 0.06f, 1.0f},
        {tb::Synth::Chime({.seed = 517, .frequency = 2093.0f, .seconds = 1.2f}), 0.12f, 0.5f},
    }};
    s.match = toykit::SoundLayers::Mix("memory.match", match);
    const std::array<int, 5> tune = {72, 76, 79, 84, 88};
    s.complete =
        toykit::SoundLayers::Arpeggio("memory.complete", tune, tb::Synth::NoteTimbre::Mallet, 0.09f, 1.0f);
    return s;
}

}  // namespace GameAdd_Memory::CardArt
