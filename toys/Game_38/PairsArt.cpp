/*
 * Makes the look of the card table in code: a shared deck of one mesh and a set of materials, the
 * cards cut from it, and the felt, rails and tabletop behind them. MakeDeck must run first, since
 * MakeCard only points each card at the deck's mesh and materials and picks the face by id.
 * BuildTable stands apart from the deck and works out its depths from the card thickness; larger z
 * lies further from the camera.
 */
#include "toys/Game_38/PairsArt.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "toys/Game_38/Card.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/mesh/CardMesh.h"
#include "toys/kit/pictures/ToyPictures.h"

namespace Game_38::PairsArt {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;
namespace Pictures = toykit::ToyPictures;
using Pictures::Symbol;

struct Face {
    Symbol symbol;
    Color color;
};
// A face's index is its pair id minus one, so id 1 is the heart and id 6 the diamond. The order
// therefore decides which symbol a card shows. Too many rows fail to compile, but too few would
// leave value-initialised faces at the end without a warning.
constexpr std::array<Face, kPairs> kFaces = {{
    {Symbol::Heart, {0.93f, 0.22f, 0.32f}},
    {Symbol::Star, {1.00f, 0.55f, 0.12f}},
    {Symbol::Bolt, {0.94f, 0.70f, 0.06f}},
    {Symbol::Clover, {0.24f, 0.66f, 0.30f}},
    {Symbol::Drop, {0.20f, 0.48f, 0.96f}},
    {Symbol::Diamond, {0.56f, 0.30f, 0.90f}},
}};

}  // namespace

Deck MakeDeck() {
    Deck deck;
    deck.mesh = toykit::CardMesh(kCardSize, kCardThickness, 0.1f);
    deck.edge = toykit::PlasticMaterial(Color(0.98f, 0.95f, 0.88f), 0.4f);
    deck.back = toykit::PictureMaterial(
        Pictures::CardBack(Color(0.15f, 0.33f, 0.80f), Color(0.97f, 0.97f, 1.0f), 256), 0.45f);
    // Each face gets its own picture and material once, here; the two cards of a pair then share
    // it.
    for (size_t k = 0; k < kFaces.size(); ++k) {
        deck.faces[k] =
            toykit::PictureMaterial(Pictures::CardFace(kFaces[k].symbol, kFaces[k].color, 256), 0.35f);
    }
    return deck;
}

tb::SceneObject* MakeCard(const Deck& deck, const std::string& name, tb::Transform* parent, int id,
                          int layer) {
    // Ids count from 1 and the array from 0. An id out of range borrows the nearest face (9 gives
    // index 5), while the Card below keeps the id as passed.
    const size_t face = static_cast<size_t>(std::clamp(id, 1, kPairs) - 1);
    Obj card(name, parent);
    card.Layer(layer).Mesh(deck.mesh, deck.edge);
    // Mesh above gave the renderer the edge material alone; this replaces it with one for each
    // part of the card, in the order edge, back, face. It has to come after Mesh, because the
    // renderer is fetched without a null check.
    card->GetComponent<tb::MeshRenderer>()->SetSharedMaterials({deck.edge, deck.back, deck.faces[face]});
    // The touch box is twice as deep as the card, 0.1 against 0.05.
    card.Box({}, Vector3(kCardSize.x, kCardSize.y, kCardThickness * 2.0f));
    card.Add<Card>()->id = id;
    return card.Get();
}

void BuildTable(Vector2 centre, Vector2 halfSize) {
    // Planes face +y; turned to face the camera down -z.
    const Vector3 facing{-90.0f, 0.0f, 0.0f};
    // Half a card's thickness plus a little air: 0.025 + 0.02 puts the felt at z 0.045, so a card
    // lying at z 0 does not cut into it.
    const float back = kCardThickness * 0.5f + 0.02f;
    // Tiling grows with the table, which keeps the nap the same size: 0.9 × half the width over
    // the whole width is 0.45 repeats per unit at any size.
    auto felt = toykit::SurfaceMaterial(toykit::MakeFeltTexture({.name = "pairs felt",
                                                                 .color = Color(0.13f, 0.45f, 0.26f),
                                                                 .size = 128,
                                                                 .nap = 0.03f,
                                                                 .seed = 38}),
                                        {.tiling = tb::Vector2(halfSize.x * 0.9f, halfSize.y * 0.9f),
                                         .glossiness = 0.08f,
                                         .specular = 0.05f});
    Obj("Felt")
        .AtWorld({centre.x, centre.y, back})
        .Euler(facing)
        .Mesh(tb::ProceduralMesh::Plane(2 * halfSize.x, 2 * halfSize.y), felt);

    toykit::WoodStyle frameWood{.name = "pairs frame",
                                .light = Color(0.64f, 0.38f, 0.19f),
                                .dark = Color(0.42f, 0.21f, 0.10f),
                                .width = 64,
                                .height = 256,
                                .seed = 39};
    auto wood = toykit::PictureMaterial(toykit::MakeWoodTexture(frameWood), 0.8f);
    const float rim = 0.32f, depth = 0.3f;
    struct Rail {
        const char* name;
        Vector2 at, size;
    };
    // The side rails run past the felt by a rim at each end and so fill the corners; the top and
    // bottom rails span only the felt between them. For a half size of 2.03 by 3.29 the sides are
    // 7.22 long and the other two 4.06, and no rails overlap.
    const Rail rails[] = {
        {"Rail_Left", {centre.x - halfSize.x - rim * 0.5f, centre.y}, {rim, 2 * halfSize.y + 2 * rim}},
        {"Rail_Right", {centre.x + halfSize.x + rim * 0.5f, centre.y}, {rim, 2 * halfSize.y + 2 * rim}},
        {"Rail_Top", {centre.x, centre.y + halfSize.y + rim * 0.5f}, {2 * halfSize.x, rim}},
        {"Rail_Bottom", {centre.x, centre.y - halfSize.y - rim * 0.5f}, {2 * halfSize.x, rim}},
    };
    for (const Rail& r : rails) {
        // The rail's middle sits at z -0.045, so it reaches from -0.195 to 0.105: it stands 0.24
        // proud of the felt and its back stays in front of the tabletop at 0.295.
        Obj(r.name)
            .AtWorld({r.at.x, r.at.y, back - depth * 0.3f})
            .Mesh(tb::ProceduralMesh::RoundedBox({r.size.x, r.size.y, depth}, 0.1f, 4), wood);
    }

    toykit::WoodStyle tableWood{.name = "pairs table",
                                .light = Color(0.36f, 0.22f, 0.14f),
                                .dark = Color(0.22f, 0.12f, 0.07f),
                                .boards = 5,
                                .rings = 7.0f,
                                .seed = 40};
    auto table = toykit::PictureMaterial(toykit::MakeWoodTexture(tableWood), 0.3f);
    // x and y are the texture's repeats, z and w its offset: two repeats each way over the whole
    // 20 by 20 plane.
    table->SetVector("_MainTex_ST", tb::Vector4(2.0f, 2.0f, 0, 0));
    Obj("Table")
        .AtWorld({0.0f, 0.0f, back + 0.25f})
        .Euler(facing)
        .Mesh(tb::ProceduralMesh::Plane(20.0f, 20.0f), table);
}

}  // namespace Game_38::PairsArt
