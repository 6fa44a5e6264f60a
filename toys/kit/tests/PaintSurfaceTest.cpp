#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/mesh/Extrude.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "toys/kit/PaintSurface.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace toykit {
namespace {

// A board facing the camera: its front face (submesh 1) carries the canvas; a UI button sits
// over its lower left corner.
class PaintSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        toy.Load("Paint", [this](tb::Scene&) {
            auto* cam = tb::SceneObject::Create("Main Camera")->AddComponent<tb::Camera>();
            cam->Owner().SetTag("MainCamera");
            cam->GetTransform().SetPosition({0, 0, -6});
            tb::ExtrudeOptions o;
            o.depth = 0.2f;
            o.bevelRadius = 0.08f;
            o.separateFaces = true;
            o.fitFaceUvs = true;
            const std::vector<tb::Vector2> outline = {{-1.5f, -1}, {1.5f, -1}, {1.5f, 1}, {-1.5f, 1}};
            board = tb::SceneObject::Create("Board");
            board->AddComponent<tb::MeshCollider>()->SetSharedMesh(
                tb::ProceduralMesh::Extrude(outline, {}, o));
            surface = board->AddComponent<PaintSurface>();
            surface->canvas = std::make_shared<tb::PaintableTexture>(300, 200, tb::Color::white());
            surface->subMesh = 1;
            surface->brush.radius = 6;
            surface->brush.hardness = 1;
            surface->brush.color = tb::Color::red();
            tb::Canvas* canvas = ToyUi::MakeCanvas("Ui");
            ToyUi::Rect("Blocker", &canvas->GetTransform(), {0, 0}, {0, 0}, {150, 150}, {300, 300})
                ->Owner()
                .AddComponent<tb::Image>();
        });
    }
    // The canvas pixel under a point of the board's face.
    tb::Color PaintAt(tb::Vector2 local) const {
        const auto& t = *surface->canvas->GetTexture();
        return t.GetPixel(static_cast<int>((local.x + 1.42f) / 2.84f * t.Width()),
                          static_cast<int>((local.y + 0.92f) / 1.84f * t.Height()));
    }
    tb::Vector2 Screen(float x, float y) { return toy.ScreenPointOf(tb::Vector3(x, y, -0.1f)); }

    ToySceneHarness toy{{.managers = false}};
    tb::SceneObject* board = nullptr;
    PaintSurface* surface = nullptr;
};

// Two frames cover the whole drag: it is followed on the screen, not jumped.
TEST_F(PaintSurfaceTest, AFastDragPaintsAnUnbrokenLineUnderThePointer) {
    toy.Drag(Screen(-1.0f, 0.2f), Screen(1.0f, 0.6f), 2);
    for (int i = 0; i <= 20; ++i) {
        const float t = i / 20.0f;
        ASSERT_GT(
            PaintAt({-1.0f + 2.0f * t, 0.2f + 0.4f * t}).r - PaintAt({-1.0f + 2.0f * t, 0.2f + 0.4f * t}).g,
            0.5f)
            << "gap at " << t;
    }
    EXPECT_EQ(PaintAt({0.0f, -0.6f}), tb::Color::white()) << "nowhere else";
    EXPECT_FALSE(surface->IsPainting());
}

TEST_F(PaintSurfaceTest, PressesOverTheUiAndOffTheFaceDoNotPaint) {
    // Begins on the button and drags onto the board: nothing until the press is lifted.
    const std::vector<uint8_t> clean = surface->canvas->GetTexture()->PixelBytes();
    toy.Drag({60, 60}, Screen(0.5f, 0.0f), 6);
    EXPECT_EQ(surface->canvas->GetTexture()->PixelBytes(), clean);
    // The bevel and the sides are another submesh: off the picture.
    toy.Drag(Screen(1.47f, -0.5f), Screen(1.47f, 0.5f), 6);
    EXPECT_EQ(surface->canvas->GetTexture()->PixelBytes(), clean);
    // A fresh press on the face paints.
    toy.Tap(Screen(0.5f, 0.0f));
    EXPECT_GT(PaintAt({0.5f, 0.0f}).r - PaintAt({0.5f, 0.0f}).g, 0.5f);
}

}  // namespace
}  // namespace toykit
