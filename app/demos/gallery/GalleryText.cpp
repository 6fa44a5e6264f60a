// The text page: a sliding puzzle's numbered tiles, a telephone with its display and keys, a score
// tile and a sign in rich text, and numbers printed on spinning blocks.
#include <string>

#include "app/demos/gallery/GalleryPages.h"
#include "app/demos/gallery/GalleryStage.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/ui/WorldText.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyPalette.h"
#include "toys/kit/mesh/Outline2D.h"

namespace tamblo::gallery {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
namespace Palette = toykit::ToyPalette;

// Printed ink takes the prop's light: lit and blended, as paint on plastic would.
std::shared_ptr<tb::Material> PrintInk() {
    // Made once and shared by the lit labels, so a change here reaches all of them; colours are
    // set on the labels instead.
    static const std::shared_ptr<tb::Material> ink = [] {
        auto m = tb::Material::Create("Transparent");
        m->SetFloat("_Glossiness", 0.3f);
        m->SetFloat("_Specular", 0.1f);
        m->SetColor("_RimColor", Color(1, 1, 1, 0));
        return m;
    }();
    return ink;
}

// Text on a surface facing -Z at `at` in `parent`'s frame, a hair in front of it.
tb::WorldText* Print(tb::Transform& parent, const std::string& text, Vector3 at, float size, Color color,
                     bool lit = true, bool bold = true) {
    tb::SceneObject* o = tb::SceneObject::Create("Text", &parent);
    o->GetTransform().SetLocalPosition(at);
    auto* label = o->AddComponent<tb::WorldText>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    if (bold) label->SetFontStyle(tb::Text::FontStyle::Bold);
    // An unlit label keeps the material WorldText gives it, which is how the telephone's display
    // avoids the shared ink.
    if (lit) label->SetSharedMaterial(PrintInk());
    return label;
}

void SlidingPuzzle(tb::Transform& page, Vector3 at) {
    // Three tiles need four gaps, two between them and one at each wall: 3 * 0.4 + 4 * 0.04 makes
    // an opening 1.36 wide.
    const float tile = 0.4f, gap = 0.04f, inner = 3 * tile + 4 * gap;
    tb::ExtrudeOptions frame;
    frame.depth = 0.16f;
    frame.bevelRadius = 0.05f;
    // The second argument cuts the opening out of the outer outline. Half extents of 0.8 and 0.68
    // leave a rim 0.12 wide all round.
    const auto tray = tb::ProceduralMesh::Extrude(
        toykit::Outline2D::RoundedRect(Vector2::one() * (inner * 0.5f + 0.12f), 0.16f, 0.03f),
        std::vector<std::vector<Vector2>>{
            toykit::Outline2D::RoundedRect(Vector2::one() * inner * 0.5f, 0.05f, 0.02f)},
        frame);
    tb::SceneObject* puzzle =
        Prop(page, "SlidingPuzzle", tray, toykit::PlasticMaterial(Palette::Purple, 0.6f), at, {-10, 12, 0});
    // The back is 0.03 wider than the opening on each side, so no slit shows at the rim. Its front
    // is at z 0.03, just where the backs of the tiles end.
    Prop(puzzle->GetTransform(), "Back",
         tb::ProceduralMesh::RoundedBox({inner + 0.06f, inner + 0.06f, 0.04f}, 0.04f, 3),
         toykit::PlasticMaterial(Palette::Lilac, 0.4f), {0, 0, 0.05f});
    const auto block = tb::ProceduralMesh::RoundedBox({tile, tile, 0.1f}, 0.05f, 4);
    const auto face = toykit::PlasticMaterial(Palette::Cream, 0.55f);
    // Tiles 1 to 5 fill slots 0 to 4 and tiles 6 to 8 fill slots 6 to 8, which leaves slot 5, the
    // right end of the middle row, open.
    for (int n = 1; n <= 8; ++n) {
        // One square left empty, where the next slide goes.
        const int slot = n <= 5 ? n - 1 : n;
        // Columns and rows are counted from the middle one, with row 0 at the top. Tile 6 in slot
        // 6 is column 0, row 2, so it sits at (-0.44, -0.44).
        const float x = (static_cast<float>(slot % 3) - 1) * (tile + gap);
        const float y = (1 - static_cast<float>(slot / 3)) * (tile + gap);
        tb::SceneObject* t =
            Prop(puzzle->GetTransform(), "Tile_" + std::to_string(n), block, face, {x, y, -0.02f});
        // The tile's front is at z -0.05, so the number floats 0.001 before it. The remainder
        // wraps the six colours: tiles 7 and 8 reuse the first two.
        Print(t->GetTransform(), std::to_string(n), {0, 0, -0.051f}, 0.26f, Palette::kRainbow[(n - 1) % 6]);
    }
}

void Telephone(tb::Transform& page, Vector3 at) {
    tb::SceneObject* body =
        Prop(page, "Telephone", tb::ProceduralMesh::RoundedBox({1.25f, 1.6f, 0.34f}, 0.16f, 6),
             toykit::PlasticMaterial(Palette::Red, 0.62f), at, {-6, -14, 0});
    tb::Transform& b = body->GetTransform();
    // Centred on the body's front face at z -0.17, so half its thickness is sunk in. Its own front
    // is at -0.19, and the texts at -0.191 clear it.
    Prop(b, "Display", tb::ProceduralMesh::RoundedBox({0.98f, 0.42f, 0.04f}, 0.05f, 3),
         toykit::PlasticMaterial(Color(0.2f, 0.27f, 0.26f), 0.85f), {0, 0.5f, -0.17f});
    // The display glows: unlit.
    Print(b, "555-0199", {0, 0.55f, -0.191f}, 0.19f, Color(0.62f, 1.0f, 0.78f), false, false);
    // The tag tints only the mark; the time keeps the label's colour. A hex escape takes in any
    // hex digits that follow it, so text put straight after one may need the literal split.
    Print(b, "<color=#FF5C6B>\xE2\x97\x8F</color> 00:42", {0, 0.39f, -0.191f}, 0.1f,
          Color(0.62f, 1.0f, 0.78f), false, false);
    const auto key = tb::ProceduralMesh::RoundedBox({0.26f, 0.17f, 0.06f}, 0.05f, 3);
    const auto keyMaterial = toykit::PlasticMaterial(Palette::Cream, 0.7f);
    const char* labels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
    // Four rows of three, in the order of the labels. Key 10, the "0", falls in the middle column
    // of the last row, at x 0 and y -0.5. The caps reach from z -0.21 to -0.15, so their backs are
    // buried in the body and no gap shows.
    for (int k = 0; k < 12; ++k) {
        const Vector3 p((static_cast<float>(k % 3) - 1) * 0.33f, 0.13f - 0.21f * static_cast<float>(k / 3),
                        -0.18f);
        tb::SceneObject* cap = Prop(b, std::string("Key_") + labels[k], key, keyMaterial, p);
        Print(cap->GetTransform(), labels[k], {0, 0, -0.031f}, 0.12f, Palette::Ink);
    }
}

}  // namespace

void BuildTextPage(tb::Transform& page) {
    for (float top : kShelfTop) Shelf(page, top);

    // The tray is 1.6 tall, so a centre 0.82 above the shelf leaves about 0.02 beneath it before
    // the tilt.
    SlidingPuzzle(page, {-1.05f, kShelfTop[0] + 0.82f, 0.4f});
    Caption(page, kShelfTop[0], -1.05f, "numbers on tiles");
    Telephone(page, {1.15f, kShelfTop[0] + 0.8f, 0.4f});
    Caption(page, kShelfTop[0], 1.15f, "a display, key labels");

    tb::SceneObject* score =
        Prop(page, "ScoreTile", tb::ProceduralMesh::RoundedBox({1.2f, 0.95f, 0.22f}, 0.1f, 5),
             toykit::SiliconeMaterial(Palette::Yellow), {-1.05f, kShelfTop[1] + 0.48f, 0.35f}, {-8, 10, 0});
    // Both texts sit 0.001 before the tile's front, which is half its 0.22 depth from the centre.
    // A thicker tile would swallow them unless this z moves too.
    Print(score->GetTransform(), "SCORE", {0, 0.22f, -0.111f}, 0.16f, Palette::Ink);
    Print(score->GetTransform(), "<color=#FF5C6B>0</color>42", {0, -0.1f, -0.111f}, 0.42f, Palette::Ink);
    Caption(page, kShelfTop[1], -1.05f, "a counter, colour tags");
    tb::SceneObject* sign =
        Prop(page, "Sign", tb::ProceduralMesh::PillSlab(1.9f, 0.62f, 0.18f, 6),
             toykit::SiliconeMaterial(Palette::Blue), {1.1f, kShelfTop[1] + 0.32f, 0.35f}, {-8, -10, 0});
    Print(sign->GetTransform(),
          "<color=#FFD64C>\xE2\x98\x85</color> tamblo <color=#FFD64C>\xE2\x98\x85</color>", {0, 0, -0.091f},
          0.26f, Color::white());
    Caption(page, kShelfTop[1], 1.1f, "rich text in the world");

    // Numbers round spinning blocks: text on turned surfaces stays crisp.
    const auto cube = tb::ProceduralMesh::RoundedBox(Vector3::one() * 0.62f, 0.1f, 5);
    // The centres are half a block, 0.31, above the shelf, so the blocks rest on it. They turn
    // opposite ways, at 24 and -18 degrees a second: a full turn in 15 and 20 seconds.
    for (int i = 0; i < 2; ++i) {
        tb::SceneObject* die =
            Prop(page, "Block_" + std::to_string(i), cube,
                 toykit::SiliconeMaterial(i == 0 ? Palette::Green : Palette::Pink),
                 {-0.8f + 1.6f * i, kShelfTop[2] + 0.31f, 0.35f}, {0, 20.0f + 25.0f * i, 0});
        die->AddComponent<GallerySpin>()->degreesPerSecond = i == 0 ? 24.0f : -18.0f;
        // Each side is an empty holder at the block's centre, turned by a quarter more than the
        // last. The number is then pushed 0.311 along the holder's own -Z, just past the face at
        // 0.31, so one offset serves all four sides. The first block reads 1 to 4, the second 5 to
        // 8.
        for (int f = 0; f < 4; ++f) {
            tb::SceneObject* side = tb::SceneObject::Create("Side", &die->GetTransform());
            side->GetTransform().SetLocalEulerAngles({0, 90.0f * f, 0});
            Print(side->GetTransform(), std::to_string(1 + f + 4 * i), {0, 0, -0.311f}, 0.4f, Color::white());
        }
    }
    Caption(page, kShelfTop[2], 0.0f, "text on turning faces");
}

}  // namespace tamblo::gallery
