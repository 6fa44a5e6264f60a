// The painting page: a board to paint on with a finger (its face a paintable texture), a ball
// painted where it is touched (a sphere collider's texture coordinates), pots that choose the
// colour, and a scratch card whose silver film an erasing brush wipes off (a box collider's).
#include <memory>
#include <string>
#include <vector>

#include "app/demos/gallery/GalleryPages.h"
#include "app/demos/gallery/GalleryStage.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintableTexture.h"
#include "toys/kit/PaintSurface.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyPalette.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/pictures/ToyPictures.h"

namespace tamblo::gallery {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
namespace Palette = toykit::ToyPalette;

// A tap on a pot gives every listed surface the pot's colour.
class PaintPots : public tb::Component {
public:
    std::vector<tb::Ref<toykit::PaintSurface>> surfaces;
    std::vector<std::pair<tb::Ref<tb::Collider>, Color>> pots;

    void Update() override {
        if (!tb::Input::PointerDown() || tb::Input::IsPointerOverUI()) return;
        tb::RaycastHit hit;
        if (!toykit::PointerPick::UnderPointer(tb::Camera::Main(), 100.0f, ~0, hit)) return;
        for (const auto& [pot, color] : pots) {
            if (hit.collider.Get() != pot.Get()) continue;
            for (const auto& s : surfaces) {
                if (s) s->brush.color = color;
            }
        }
    }
};

toykit::PaintSurface* Paintable(tb::SceneObject& o, std::shared_ptr<tb::PaintableTexture> canvas,
                                float radius, int subMesh) {
    auto* surface = o.AddComponent<toykit::PaintSurface>();
    surface->canvas = std::move(canvas);
    surface->subMesh = subMesh;
    surface->brush.radius = radius;
    surface->brush.hardness = 0.55f;
    surface->brush.color = Palette::Blue;
    return surface;
}

}  // namespace

void BuildPaintingPage(tb::Transform& page) {
    Shelf(page, kShelfTop[1]);
    Shelf(page, kShelfTop[2]);

    // The board: a wooden frame round a paintable face (submesh 1), hung above the shelves.
    tb::ExtrudeOptions o;
    o.depth = 0.14f;
    o.bevelRadius = 0.06f;
    o.separateFaces = true;
    o.fitFaceUvs = true;
    const auto boardMesh =
        tb::ProceduralMesh::Extrude(toykit::Outline2D::RoundedRect({1.95f, 1.2f}, 0.16f, 0.04f), {}, o);
    auto boardCanvas = std::make_shared<tb::PaintableTexture>(1024, 640, Palette::Cream);
    tb::SceneObject* board = Prop(page, "Board", boardMesh, toykit::PlasticMaterial(Palette::Orange, 0.45f),
                                  {0, 2.95f, 0.3f}, {-4, 0, 0});
    board->GetComponent<tb::MeshRenderer>()->SetSharedMaterials(
        {toykit::PlasticMaterial(Palette::Orange, 0.45f),
         toykit::PictureMaterial(boardCanvas->GetTexture(), 0.2f),
         toykit::PlasticMaterial(Palette::Orange, 0.45f)});
    board->AddComponent<tb::MeshCollider>()->SetSharedMesh(boardMesh);
    toykit::PaintSurface* boardPaint = Paintable(*board, boardCanvas, 14.0f, 1);

    // The ball: painted at a sphere collider's coordinates, which are the UV sphere's.
    auto ballCanvas = std::make_shared<tb::PaintableTexture>(512, 256, Color(0.96f, 0.94f, 1.0f));
    tb::SceneObject* ball = Prop(page, "Ball", tb::ProceduralMesh::UvSphere(0.5f, 64, 32),
                                 toykit::PictureMaterial(ballCanvas->GetTexture(), 0.5f),
                                 {-1.35f, kShelfTop[1] + 0.5f, 0.35f}, {0, 150, 0});
    ball->AddComponent<tb::SphereCollider>()->SetRadius(0.5f);
    toykit::PaintSurface* ballPaint = Paintable(*ball, ballCanvas, 9.0f, -1);
    Caption(page, kShelfTop[1], -1.35f, "sphere coordinates");

    // Pots of paint: a tap on one picks its colour.
    auto* pots = page.Owner().AddComponent<PaintPots>();
    pots->surfaces = {boardPaint, ballPaint};
    const auto jar = tb::ProceduralMesh::RoundedCylinder(0.2f, 0.3f, 0.05f, 4, 40);
    const auto paint = tb::ProceduralMesh::RoundedCylinder(0.17f, 0.04f, 0.02f, 2, 40);
    const Color colors[] = {Palette::Blue, Palette::Red, Palette::Yellow, Palette::Green};
    for (int i = 0; i < 4; ++i) {
        const Vector3 at(-0.45f + 0.5f * i, kShelfTop[1] + 0.15f, 0.3f + 0.08f * (i % 2));
        tb::SceneObject* pot = Prop(page, "Pot_" + std::to_string(i), jar,
                                    toykit::GlassMaterial(Color(1, 1, 1, 0.45f)), at, {-15, 0, 0});
        Prop(pot->GetTransform(), "Paint", jar, toykit::SiliconeMaterial(colors[i]), {0, -0.04f, 0},
             {0, 0, 0}, {0.9f, 0.68f, 0.9f});
        Prop(pot->GetTransform(), "Top", paint, toykit::SiliconeMaterial(colors[i]), {0, 0.07f, 0});
        auto* collider = pot->AddComponent<tb::BoxCollider>();
        collider->SetSize({0.4f, 0.3f, 0.4f});
        pots->pots.emplace_back(collider, colors[i]);
    }
    Caption(page, kShelfTop[1], 0.3f, "tap a pot, paint the board");

    // A scratch card: a silver film (a thin box whose collider gives the box's UVs) over a
    // printed card; the brush takes the film away.
    tb::SceneObject* card =
        Prop(page, "ScratchCard", tb::ProceduralMesh::RoundedBox({1.5f, 1.05f, 0.03f}, 0.012f, 2),
             toykit::PictureMaterial(
                 toykit::ToyPictures::CardFace(toykit::ToyPictures::Symbol::Star, Palette::Orange, 256)),
             {0.0f, kShelfTop[2] + 0.76f, 0.35f}, {-10, 0, 90});
    // About 270 texels a unit both ways, so the brush stays round.
    auto film = std::make_shared<tb::PaintableTexture>(384, 256, Color(0.78f, 0.8f, 0.86f));
    auto filmMaterial = tb::Material::Create("Transparent");
    filmMaterial->SetTexture("_MainTex", film->GetTexture());
    filmMaterial->SetFloat("_Glossiness", 0.75f);
    filmMaterial->SetFloat("_Specular", 0.6f);
    tb::SceneObject* cover =
        Prop(card->GetTransform(), "Film", tb::ProceduralMesh::Box({1.4f, 0.95f, 0.004f}), filmMaterial,
             {0, 0, -0.018f});
    cover->AddComponent<tb::BoxCollider>()->SetSize({1.4f, 0.95f, 0.004f});
    toykit::PaintSurface* scratch = Paintable(*cover, film, 24.0f, -1);
    scratch->brush.erase = true;
    scratch->brush.hardness = 0.3f;
    Caption(page, kShelfTop[2], 0.0f, "an erasing brush on a box");
}

}  // namespace tamblo::gallery
