#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WorldText.h"

namespace tb {
namespace {

class WorldTextTest : public ::testing::Test {
protected:
    WorldTextTest() : engine(Options()) {
        RenderSystem::Install(engine, RenderSystem::Backend::Null);
        UiSystem::Install(engine);
        camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
        camera->Owner().SetTag("MainCamera");
        camera->SetFieldOfView(60);
        camera->GetTransform().SetPosition({0, 0, -10});
    }
    static EngineOptions Options() {
        EngineOptions o;
        o.screenWidth = 1080;
        o.screenHeight = 1920;
        return o;
    }
    WorldText* MakeText(const std::string& s) {
        WorldText* t = SceneObject::Create("Label")->AddComponent<WorldText>();
        t->SetText(s);
        t->SetFontSize(1.0f);
        return t;
    }
    static Bounds LocalBounds(const WorldText& t) { return t.GetMesh()->GetBounds(); }

    Engine engine;
    Camera* camera = nullptr;
};

// The anchor is the point of the block at the object's origin; each glyph is one quad facing -Z.
TEST_F(WorldTextTest, TheBlockSitsOnItsAnchorWithOneQuadAGlyph) {
    ASSERT_NE(FontLibrary::Regular(), nullptr);
    WorldText* t = MakeText("H1 2");
    engine.RunFrames(1);
    ASSERT_EQ(t->GetMesh()->VertexCount(), 12) << "three glyphs drawn, the space is not";
    EXPECT_EQ(t->GetMesh()->Normals()[0], Vector3(0, 0, -1));
    const Vector2 block = t->BlockSize();
    EXPECT_NEAR(block.x,
                FontLibrary::Regular()->Advance(U'H', 1) + FontLibrary::Regular()->Advance(U'1', 1) +
                    FontLibrary::Regular()->Advance(U' ', 1) + FontLibrary::Regular()->Advance(U'2', 1),
                1e-4f);
    Bounds b = LocalBounds(*t);
    EXPECT_NEAR(b.center.x, 0.0f, 0.05f);
    EXPECT_NEAR(b.center.y, 0.0f, 0.15f);

    t->SetAnchor(TextAnchor::UpperLeft);
    engine.RunFrames(1);
    b = LocalBounds(*t);
    EXPECT_GE(b.Min().x, -1e-3f);
    EXPECT_LE(b.Max().y, 1e-3f);
    EXPECT_GT(b.Max().x, block.x * 0.8f);
    t->SetAnchor(TextAnchor::LowerRight);
    engine.RunFrames(1);
    b = LocalBounds(*t);
    EXPECT_LE(b.Max().x, 1e-3f);
    EXPECT_GE(b.Min().y, -1e-3f);

    // Wrapping breaks the text into lines, one below the other.
    t->SetAnchor(TextAnchor::MiddleCenter);
    t->SetWrapWidth(block.x * 0.6f);
    engine.RunFrames(1);
    EXPECT_GT(t->BlockSize().y, block.y * 1.5f);
}

// Glyphs are rasterised at the size the camera shows them, in half-octave steps: a small move
// keeps the glyphs, a big one changes their size, the quads' size in the world stays.
TEST_F(WorldTextTest, GlyphsFollowTheSizeOnScreenInSteps) {
    WorldText* t = MakeText("42");
    engine.RunFrames(1);
    // 1 unit at 10 units with a 60° view over 1920 pixels: 166 pixels, stepped up to 2^7.5.
    EXPECT_EQ(t->PixelSize(), 182);
    const uint32_t builds = t->MeshBuilds();
    const float height = LocalBounds(*t).Size().y;
    camera->GetTransform().SetPosition({0, 0, -10.5f});
    engine.RunFrames(1);
    EXPECT_EQ(t->MeshBuilds(), builds) << "same step: nothing rebuilt";
    camera->GetTransform().SetPosition({0, 0, -20});
    engine.RunFrames(1);
    EXPECT_EQ(t->PixelSize(), 91);
    EXPECT_NEAR(LocalBounds(*t).Size().y, height, height * 0.05f);
    // A scaled parent counts; there are limits either way.
    t->GetTransform().SetLocalScale(Vector3::one() * 0.01f);
    engine.RunFrames(1);
    EXPECT_EQ(t->PixelSize(), 8);
    t->GetTransform().SetLocalScale(Vector3::one() * 50);
    engine.RunFrames(1);
    EXPECT_EQ(t->PixelSize(), 192);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(8);
    t->GetTransform().SetLocalScale(Vector3::one());
    engine.RunFrames(1);
    EXPECT_EQ(t->PixelSize(), 128) << "1920 / 16 = 120 pixels, stepped up to 128";
}

// Tagged spans keep their colour; the text colour paints the rest and its alpha fades both,
// without a relayout.
TEST_F(WorldTextTest, ColourTagsAndTheTextColourAreBakedIntoTheVertices) {
    WorldText* t = MakeText("1<color=#FF0000>2</color>");
    t->SetColor(Color::black());
    engine.RunFrames(1);
    const auto& c = t->GetMesh()->Colors();
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0], Color::black());
    EXPECT_EQ(c[7], Color::red());
    const uint32_t builds = t->MeshBuilds();
    t->SetColor(Color(0, 0, 1, 0.5f));
    engine.RunFrames(1);
    EXPECT_EQ(t->MeshBuilds(), builds);
    EXPECT_EQ(t->GetMesh()->Colors()[0], Color(0, 0, 1, 0.5f));
    EXPECT_EQ(t->GetMesh()->Colors()[7], Color(1, 0, 0, 0.5f));
}

TEST(WorldTextAlone, WithoutTheUiItDrawsNothingAndSaysSoOnce) {
    Engine engine;
    RenderSystem& render = RenderSystem::Install(engine, RenderSystem::Backend::Null);
    SceneObject::Create("Cam")->AddComponent<Camera>()->GetTransform().SetPosition({0, 0, -5});
    WorldText* t = SceneObject::Create("Label")->AddComponent<WorldText>();
    t->SetText("7");
    ScopedLogCapture log;
    engine.RunFrames(2);
    EXPECT_EQ(render.Stats().drawCalls, 0);
    EXPECT_LE(log.Count(LogLevel::Warning, "WorldText"), 1u);
}

}  // namespace
}  // namespace tb
