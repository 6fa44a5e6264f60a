#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"
#include "platform/ui/sprites/Sprites.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "platform/window/WindowSubsystem.h"

namespace tb::testing {
namespace {

// A real GL ES context on llvmpipe (SDL's offscreen driver): a blue panel with a white label and
// a yellow star over a grey background, read back from the presented frame.
class UiRenderTest : public ::testing::Test {
protected:
    static constexpr int W = 540, H = 960;

    void SetUp() override {
        EngineOptions o;
        o.screenWidth = W;
        o.screenHeight = H;
        engine = std::make_unique<Engine>(o);
        WindowOptions wo;
        wo.headless = true;
        wo.width = W;
        wo.height = H;
        window = &engine->AddSubsystem(std::make_unique<WindowSubsystem>(*engine, wo));
        if (!window->HasGlContext()) GTEST_SKIP() << "no GL ES context on this machine";
        renderer =
            &RenderSystem::Install(*engine, RenderSystem::Backend::Gl, [this] { window->SwapBuffers(); });
        UiSystem::Install(*engine);
    }

    // RGBA at a screen point (origin bottom-left) of the last presented frame.
    std::array<int, 4> PixelAt(int x, int y) {
        if (frame.empty()) {
            std::string error;
            int w = 0, h = 0;
            EXPECT_TRUE(renderer->Device().CaptureFrame(frame, w, h, error)) << error;
            EXPECT_EQ(w, W);
            EXPECT_EQ(h, H);
        }
        const size_t i = (static_cast<size_t>(H - 1 - y) * W + x) * 4;
        return {frame[i], frame[i + 1], frame[i + 2], frame[i + 3]};
    }

    std::unique_ptr<Engine> engine;
    WindowSubsystem* window = nullptr;
    RenderSystem* renderer = nullptr;
    std::vector<uint8_t> frame;
};

void ExpectColor(std::array<int, 4> px, int r, int g, int b, int tolerance, const char* what) {
    EXPECT_NEAR(px[0], r, tolerance) << what;
    EXPECT_NEAR(px[1], g, tolerance) << what;
    EXPECT_NEAR(px[2], b, tolerance) << what;
}

TEST_F(UiRenderTest, PanelWithTextAndIconsDrawsWhereTheLayoutSays) {
    SceneObject* canvasObject = SceneObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<Canvas>();
    Transform* root = &canvasObject->GetTransform();
    // The canvas scale is 0.5: a canvas unit is half a pixel.
    RectTransform* bg = MakeRect("Background", root, {0, 0}, {1, 1}, {}, {});
    bg->Owner().AddComponent<Image>()->SetColor(Color(0.5f, 0.5f, 0.5f));

    RectTransform* panelRect = MakeRect("Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {800, 600});
    Image* panel = panelRect->Owner().AddComponent<Image>();
    panel->SetSprite(Sprites::RoundedPanel(60));
    panel->SetType(Image::Type::Sliced);
    panel->SetColor(Color(0.2f, 0.4f, 1.0f));

    RectTransform* labelRect = MakeRect("Label", panelRect, {0, 1}, {1, 1}, {0, -40}, {-80, 160}, {0.5f, 1});
    Text* label = labelRect->Owner().AddComponent<Text>();
    label->SetText("HELLO");
    label->SetFontSize(120);
    label->SetFontStyle(Text::FontStyle::Bold);

    Image* star = MakeImage("Star", panelRect, {-200, -100}, {200, 200});
    star->SetSprite(Sprites::Get(Icon::Star));
    star->SetColor(Color(1.0f, 0.85f, 0.0f));
    Image* face = MakeImage("Face", panelRect, {200, -100}, {200, 200});
    face->SetSprite(Sprites::GetFace(Face::Relaxed));

    engine->RunFrames(2);
    if (const char* out = std::getenv("TAMBLO_UI_RENDER_PNG")) {
        std::string error;
        EXPECT_TRUE(renderer->Screenshot(out, error)) << error;
    }

    // Screen pixels: the panel spans x 70..470, y 330..630 (800 x 600 units at scale 0.5).
    ExpectColor(PixelAt(10, 10), 128, 128, 128, 3, "background");
    ExpectColor(PixelAt(270, 480), 51, 102, 255, 6, "panel body between the label and the icons");
    ExpectColor(PixelAt(72, 332), 128, 128, 128, 8, "the rounded corner leaves the background showing");
    ExpectColor(PixelAt(170, 430), 255, 217, 0, 16, "middle of the star");
    // The relaxed face is mint green on its forehead, above the eyes.
    const auto mint = PixelAt(370, 462);
    EXPECT_GT(mint[1], mint[0] + 40) << "face";

    // The label: white ink and blue panel both show along its middle line.
    int white = 0, blue = 0;
    for (int x = 90; x < 450; ++x) {
        const auto p = PixelAt(x, 630 - 20 - 40);
        if (p[0] > 230 && p[1] > 230 && p[2] > 230) ++white;
        if (p[0] < 70 && p[2] > 230) ++blue;
    }
    EXPECT_GT(white, 40) << "glyph stems";
    EXPECT_GT(blue, 80) << "gaps between and around glyphs";
}

// Colour tags replace the label's colour for their span (black label, red and half-transparent
// green blocks), while the label's alpha still fades every glyph.
TEST_F(UiRenderTest, ColourTagsPaintTheirSpanInsteadOfTheLabelColour) {
    SceneObject* canvasObject = SceneObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<Canvas>();
    Transform* root = &canvasObject->GetTransform();
    MakeRect("Background", root, {0, 0}, {1, 1}, {}, {})
        ->Owner()
        .AddComponent<Image>()
        ->SetColor(Color::white());
    RectTransform* rect = MakeRect("Label", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1000, 400});
    Text* label = rect->Owner().AddComponent<Text>();
    // Full blocks: each glyph is a solid square, easy to sample.
    label->SetText("\u2588<color=#FF0000>\u2588</color><color=#00FF0080>\u2588</color>");
    label->SetFontSize(200);
    label->SetColor(Color::black());
    engine->RunFrames(2);

    int black = 0, red = 0, paleGreen = 0;
    for (int x = 100; x < 440; ++x) {
        const auto p = PixelAt(x, 480);
        if (p[0] < 20 && p[1] < 20 && p[2] < 20) ++black;
        if (p[0] > 235 && p[1] < 20 && p[2] < 20) ++red;
        if (p[0] > 110 && p[0] < 145 && p[1] > 235 && p[2] > 110 && p[2] < 145) ++paleGreen;
    }
    EXPECT_GT(black, 20) << "untagged glyph in the label's colour";
    EXPECT_GT(red, 20) << "tagged glyph in its own colour, not red times black";
    EXPECT_GT(paleGreen, 20) << "a tag's alpha blends";

    label->SetAlpha(0.0f);
    engine->RunFrames(1);
    frame.clear();
    for (int x = 100; x < 440; ++x)
        ASSERT_GT(PixelAt(x, 480)[0], 235) << "a faded label hides its tagged spans too";
}

// World text at phone resolution: a block glyph's edge goes from white to black within two
// pixels (its glyphs were rasterised at the size shown, not stretched), and a small number far
// away still draws.
TEST_F(UiRenderTest, WorldTextIsCrispAtThePhonesResolution) {
    auto* camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
    camera->Owner().SetTag("MainCamera");
    camera->SetFieldOfView(40);
    camera->GetTransform().SetPosition({0, 0, -6});
    camera->SetBackgroundColor(Color::white());
    WorldText* block = SceneObject::Create("Block")->AddComponent<WorldText>();
    block->SetText("\u2588");
    block->SetFontSize(1.0f);
    block->SetColor(Color::black());
    WorldText* far = SceneObject::Create("Far")->AddComponent<WorldText>();
    far->GetTransform().SetPosition({0, -2.0f, 4});
    far->SetText("88");
    far->SetFontSize(0.4f);
    far->SetColor(Color(0.9f, 0.1f, 0.1f));
    engine->RunFrames(2);
    EXPECT_GT(block->PixelSize(), 128);

    const Vector3 centre = camera->WorldToScreenPoint(Vector3::zero());
    const int y = static_cast<int>(centre.y);
    int grey = 0, black = 0;
    for (int x = 0; x < W; ++x) {
        const int v = PixelAt(x, y)[0];
        if (v < 20) ++black;
        if (v >= 20 && v <= 235) ++grey;
    }
    EXPECT_GT(black, 60) << "the block is drawn";
    EXPECT_LE(grey, 4) << "two soft pixels at most on each side";

    int red = 0;
    const Vector3 farAt = camera->WorldToScreenPoint(far->GetTransform().Position());
    for (int dy = -20; dy <= 20; ++dy) {
        for (int dx = -40; dx <= 40; ++dx) {
            const auto p = PixelAt(static_cast<int>(farAt.x) + dx, static_cast<int>(farAt.y) + dy);
            if (p[0] > 150 && p[1] < 90) ++red;
        }
    }
    EXPECT_GT(red, 30) << "the far number";
}

}  // namespace
}  // namespace tb::testing
