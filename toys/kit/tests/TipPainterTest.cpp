#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Extrude.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Texture2D.h"
#include "toys/kit/TipPainter.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace toykit {
namespace {

// A board facing -Z whose front face spans the canvas, and a tool whose tip rests on it.
class TipPainterTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy{{.managers = false}};
    tb::SceneObject* tool = nullptr;
    TipPainter* painter = nullptr;

    void SetUp() override {
        toy.Load("Tip", [this](tb::Scene&) {
            tb::ExtrudeOptions o;
            o.depth = 0.2f;
            o.fitFaceUvs = true;
            const std::vector<tb::Vector2> outline = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};
            tb::SceneObject::Create("Board")->AddComponent<tb::MeshCollider>()->SetSharedMesh(
                tb::ProceduralMesh::Extrude(outline, {}, o));
            tool = tb::SceneObject::Create("Tool");
            tool->GetTransform().SetPosition({-1.5f, 0.0f, -0.12f});
            painter = tool->AddComponent<TipPainter>();
            painter->canvas = std::make_shared<tb::PaintableTexture>(400, 200, tb::Color::white());
            painter->brush = {.radius = 3, .hardness = 1, .color = tb::Color::black()};
            painter->SetEnabled(false);
        });
    }
    // Texels whose red went down: painted.
    int PaintedAlongMiddle() {
        const tb::Texture2D& t = *painter->canvas->GetTexture();
        int n = 0;
        for (int x = 0; x < t.Width(); ++x) n += t.GetPixel(x, t.Height() / 2).r < 0.5f ? 1 : 0;
        return n;
    }
    void MoveTo(float x) {
        tool->GetTransform().SetPosition({x, 0.0f, -0.12f});
        toy.Step();
    }
};

TEST_F(TipPainterTest, DrawsAnUnbrokenLineUnderTheMovingTipOnlyWhileEnabled) {
    MoveTo(-1.0f);
    MoveTo(0.0f);
    EXPECT_EQ(PaintedAlongMiddle(), 0);

    painter->SetEnabled(true);
    // Steps of half a unit a frame are still joined: x from -1 to 1 is texels 100 to 300.
    for (float x = -1.0f; x <= 1.01f; x += 0.5f) MoveTo(x);
    EXPECT_TRUE(painter->Painting());
    EXPECT_GE(PaintedAlongMiddle(), 200);
    const tb::Texture2D& t = *painter->canvas->GetTexture();
    for (int x = 102; x < 298; ++x) ASSERT_LT(t.GetPixel(x, 100).r, 0.5f) << "a gap at " << x;
    EXPECT_GT(t.GetPixel(60, 100).r, 0.5f) << "nothing before the line";

    // Off the board there is nothing to paint, and the next hit starts afresh.
    MoveTo(3.0f);
    EXPECT_FALSE(painter->Painting());
    const int before = PaintedAlongMiddle();
    painter->SetEnabled(false);
    MoveTo(1.8f);
    EXPECT_EQ(PaintedAlongMiddle(), before);
}

TEST_F(TipPainterTest, PaintsOnlyWhatItAccepts) {
    painter->SetEnabled(true);
    painter->accepts = [](const tb::RaycastHit&) { return false; };
    MoveTo(-1.0f);
    MoveTo(1.0f);
    EXPECT_EQ(PaintedAlongMiddle(), 0);
    EXPECT_FALSE(painter->Painting());
}

}  // namespace
}  // namespace toykit
