// The pictures page: balloons and symbols as sprites, memory cards whose faces and backs are
// printed on their own submeshes, a bank note with its value written on, a cracked screen.
#include <string>
#include <vector>

#include "app/demos/gallery/GalleryPages.h"
#include "app/demos/gallery/GalleryStage.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenControls.h"
#include "platform/ui/WorldText.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyPalette.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/pictures/ToyPictures.h"

namespace tamblo::gallery {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::ToyPictures::Symbol;
namespace Palette = toykit::ToyPalette;
namespace Pictures = toykit::ToyPictures;

// A flat slab cut from a rounded rectangle, its faces on submeshes 1 and 2 with fitted UVs.
std::shared_ptr<tb::Mesh> PrintedSlab(Vector2 size, float depth, float corner) {
    tb::ExtrudeOptions o;
    o.depth = depth;
    // The bevel scales with the depth and stays under half of it, so rounding at both faces leaves
    // some straight edge between: 0.014 for a card 0.035 thick.
    o.bevelRadius = depth * 0.4f;
    o.bevelSegments = 3;
    o.separateFaces = true;
    o.fitFaceUvs = true;
    // The outline takes half extents, hence the halving: a 0.66 by 0.88 card passes 0.33 by 0.44.
    return tb::ProceduralMesh::Extrude(toykit::Outline2D::RoundedRect(size * 0.5f, corner, corner * 0.25f),
                                       {}, o);
}

// Prop first gives the object a single edge material, then a list of one per submesh replaces it.
// The mesh must be extruded with separate faces, as PrintedSlab's is.
tb::SceneObject* Printed(tb::Transform& page, const std::string& name, const std::shared_ptr<tb::Mesh>& mesh,
                         std::shared_ptr<tb::Texture2D> front, std::shared_ptr<tb::Texture2D> back,
                         Color edge, Vector3 position, Vector3 euler) {
    tb::SceneObject* o = Prop(page, name, mesh, toykit::PlasticMaterial(edge, 0.5f), position, euler);
    // In submesh order: edge, front, back. Swapping the last two would turn the backs to the
    // camera.
    o->GetComponent<tb::MeshRenderer>()->SetSharedMaterials({toykit::PlasticMaterial(edge, 0.5f),
                                                             toykit::PictureMaterial(std::move(front)),
                                                             toykit::PictureMaterial(std::move(back))});
    return o;
}

// The height sets the size and the width follows from the picture's proportions. The picture must
// not be null, since its height is read here.
tb::SpriteRenderer* SpriteOf(tb::Transform& page, const std::string& name,
                             std::shared_ptr<tb::Texture2D> picture, float height, Vector3 position) {
    tb::SceneObject* o = tb::SceneObject::Create(name, &page);
    o->GetTransform().SetLocalPosition(position);
    auto* sprite = o->AddComponent<tb::SpriteRenderer>();
    // Read before the picture is moved away below. A picture 256 texels tall shown at 0.42 units
    // gets about 610 pixels a unit; a height of zero would divide by zero.
    const float ppu = static_cast<float>(picture->Height()) / height;
    sprite->SetSprite(tb::Sprite::Create(std::move(picture), ppu));
    return sprite;
}

// Up and down for ever, each at its own pace.
void Bob(tb::Transform& t, float by, float seconds, float delay) {
    // The far end is measured from where t stands now, so its position has to be set before this
    // call. With 0.05 it swings between its resting height and 0.05 above.
    tb::Tweens::LocalMoveY(t, t.LocalPosition().y + by, seconds)
        .SetEase(tb::Ease::InOutSine)
        .SetLoops(-1, tb::LoopType::Yoyo)
        .SetDelay(delay);
}

}  // namespace

void BuildPicturesPage(tb::Transform& page) {
    for (float top : kShelfTop) Shelf(page, top);

    // Top shelf: balloons tied to it, and the symbols.
    const Color balloonColors[] = {Palette::Red, Palette::Yellow, Palette::Blue};
    // The balloons stand at x -1.65, -1.1 and -0.55, the middle one 0.08 higher. One pass takes
    // 1.6, 1.9 or 2.2 seconds, so they drift out of step.
    for (int i = 0; i < 3; ++i) {
        tb::SpriteRenderer* b =
            SpriteOf(page, "Balloon_" + std::to_string(i), Pictures::Balloon(balloonColors[i]), 1.05f,
                     {-1.65f + 0.55f * i, kShelfTop[0] + 0.62f + 0.08f * (i % 2), 0.0f});
        Bob(b->GetTransform(), 0.05f, 1.6f + 0.3f * i, 0.2f * i);
    }
    Caption(page, kShelfTop[0], -1.1f, "balloons, sprites");
    // Three columns by two rows: the remainder picks the column, the whole-number quotient the
    // row. Symbol 4 lands in the middle of the lower row, at x 1.03.
    for (int i = 0; i < 6; ++i) {
        const Color c = Palette::kRainbow[i];
        SpriteOf(page, std::string("Symbol_") + std::string(Pictures::SymbolName(Pictures::kSymbols[i])),
                 Pictures::SymbolIcon(Pictures::kSymbols[i], c), 0.42f,
                 {0.55f + 0.48f * (i % 3), kShelfTop[0] + 0.72f - 0.46f * (i / 3), 0.0f});
    }
    Caption(page, kShelfTop[0], 1.05f, "symbols");

    // Middle shelf: memory cards, three up and one turned over.
    const auto card = PrintedSlab({0.66f, 0.88f}, 0.035f, 0.08f);
    const Symbol faces[] = {Symbol::Heart, Symbol::Star, Symbol::Moon};
    const Color inks[] = {Palette::Red, Palette::Orange, Palette::Purple};
    // The cards share one mesh. Centres 0.45 above the shelf leave about 0.01 under a card 0.88
    // tall, and the yaw runs -12, 0, 12 to fan them.
    for (int i = 0; i < 3; ++i) {
        Printed(page, "Card_" + std::to_string(i), card, Pictures::CardFace(faces[i], inks[i]),
                Pictures::CardBack(Palette::Blue), tb::Color::white(),
                {-1.55f + 0.95f * i, kShelfTop[1] + 0.45f, 0.3f + 0.05f * i}, {-8, -12.0f + 12.0f * i, 0});
    }
    // A yaw of 195 is half a turn plus 15 degrees, which brings the printed back round to the
    // camera.
    Printed(page, "Card_Back", card, Pictures::CardFace(Symbol::Circle, Palette::Green),
            Pictures::CardBack(Palette::Blue), tb::Color::white(), {1.45f, kShelfTop[1] + 0.45f, 0.35f},
            {-8, 195, 0});
    Caption(page, kShelfTop[1], 0.0f, "printed faces and backs, fitted UVs");

    // Bottom shelf: a bank note with its value, and a cracked screen.
    tb::SceneObject* note =
        Printed(page, "BankNote", PrintedSlab({1.9f, 0.86f}, 0.012f, 0.03f),
                Pictures::BankNote(Palette::Green), Pictures::BankNote(Palette::Green),
                Color(0.86f, 0.95f, 0.88f), {-0.95f, kShelfTop[2] + 0.5f, 0.35f}, {-20, 8, 0});
    // The values are children of the note, so they tilt with it. Its front lies at z -0.006, half
    // its depth, and -0.0075 holds the text just clear of it. The back gets no value.
    for (const Vector2 corner : {Vector2(-0.72f, 0.23f), Vector2(0.72f, -0.23f)}) {
        tb::SceneObject* value = tb::SceneObject::Create("Value", &note->GetTransform());
        value->GetTransform().SetLocalPosition({corner.x * 0.95f, corner.y * 0.95f, -0.0075f});
        auto* text = value->AddComponent<tb::WorldText>();
        text->SetText("10");
        text->SetFontSize(0.13f);
        text->SetFontStyle(tb::Text::FontStyle::Bold);
        text->SetColor(Color(0.2f, 0.45f, 0.28f));
    }
    Caption(page, kShelfTop[2], -0.95f, "bank note");

    tb::SceneObject* phone =
        Prop(page, "Screen", tb::ProceduralMesh::RoundedBox({0.95f, 1.45f, 0.08f}, 0.07f, 5),
             toykit::PlasticMaterial(Color(0.18f, 0.2f, 0.3f), 0.8f), {1.25f, kShelfTop[2] + 0.72f, 0.4f},
             {-6, -10, 0});
    // A child of the phone, so it shares the tilt. The phone's front is at z -0.04 and the decal
    // sits 0.005 before it.
    tb::SceneObject* crack = tb::SceneObject::Create("Crack", &phone->GetTransform());
    // Within the screen's edges: the cracks reach all but the rim of the picture.
    crack->GetTransform().SetLocalPosition({0.04f, 0.16f, -0.045f});
    auto* decal = crack->AddComponent<tb::SpriteRenderer>();
    // At this density 512 texels span 0.95 units, the phone's width. A decal of another size needs
    // this number changed to match.
    decal->SetSprite(tb::Sprite::Create(Pictures::CrackDecal(11), 512.0f / 0.95f));
    Caption(page, kShelfTop[2], 1.25f, "crack decal");
}

}  // namespace tamblo::gallery
