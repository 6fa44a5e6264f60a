// Headless runs that draw the screen only when it is read: the pictures a script takes, the state
// of render textures and what a late screenshot sees are those of a run drawing every frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/AutomationDriver.h"
#include "platform/automation/ScriptParser.h"
#include "platform/base/testing/TempDir.h"
#include "platform/engine/AutomationHost.h"
#include "platform/engine/Engine.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/window/WindowSubsystem.h"

namespace tb {
namespace {

// Two tests build the same scene twice, once drawing the screen on every frame and once only on
// demand, and require equal results. The scene object owns the engine, counts buffer swaps through
// the callback it hands to the render system, and can read back its accumulating texture. One test
// drives it with a parsed script, the other with direct frame runs followed by a read. The active
// render texture and the fog setting are static state, so each scene is destroyed before the next
// is built.
constexpr int kSize = 96;
// A power of two, so repeated addition in a half-float texture stays exact: 21 steps give
// 0.328125, well short of 1.
constexpr float kStep = 1.0f / 64.0f;

// A file that can't be opened gives an empty vector, not an error, so callers must check for
// emptiness before comparing: two missing files would be equal.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scene whose picture changes every frame through a render texture that only accumulates
// (a camera that never clears adds kStep a frame), seen by a screen camera with a shadowed
// sphere and an overlay: a frame missed or drawn twice shows in the picture and in the texture.
class OnDemandScene {
public:
    explicit OnDemandScene(bool onDemand) {
        // SDL takes its video driver from this variable when set, so it is cleared before the
        // window subsystem is created.
        unsetenv("SDL_VIDEODRIVER");
        EngineOptions eo;
        eo.screenWidth = eo.screenHeight = kSize;
        eo.drawScreenOnDemand = onDemand;
        engine = std::make_unique<Engine>(eo);
        WindowOptions wo;
        wo.headless = true;
        wo.width = wo.height = kSize;
        auto& window = engine->AddSubsystem(std::make_unique<WindowSubsystem>(*engine, wo));
        ok = window.HasGlContext();
        // The callback keeps this and a reference to the window the engine holds, so the scene
        // must stay at one address while the engine lives.
        render = &RenderSystem::Install(*engine, RenderSystem::Backend::Gl, [this, &window] {
            ++presents;
            window.SwapBuffers();
        });
        ok = ok && !render->IsNull();
        RenderSettings::fog = false;

        // Half floats keep the steps exact. With 8 bits a step would round to 4/255, and 21 of
        // them would give 0.3294 rather than 0.3281, outside the test's tolerance of 0.001.
        accumulated = RenderTexture::Create(8, 8, 0, Texture::Format::RGBA16F);
        Camera* adder = SceneObject::Create("Adder")->AddComponent<Camera>();
        adder->GetTransform().SetPosition({0, 0, -5});
        adder->SetTargetTexture(accumulated);
        adder->SetClearFlags(CameraClearFlags::Nothing);
        // Layer 1 alone, where the additive box sits. The eye camera takes layer 0, so the box
        // reaches the screen only through the texture.
        adder->SetCullingMask(1u << 1);
        adder->SetDepth(-1);
        auto add = Material::Create("Unlit/Transparent");
        add->SetColor("_Color", Color(kStep, kStep, kStep, 1));
        // One and One make the blend source plus destination, so each draw adds kStep to what the
        // texture already holds.
        add->SetInt("_SrcBlend", static_cast<int>(BlendFactor::One));
        add->SetInt("_DstBlend", static_cast<int>(BlendFactor::One));
        Solid(ProceduralMesh::Box({20, 20, 0.1f}), add, {0, 0, 0}, 1);

        Camera* eye = SceneObject::Create("Eye")->AddComponent<Camera>();
        eye->GetTransform().SetPosition({0, 0, -6});
        eye->SetCullingMask(1u << 0);
        SceneObject* sun = SceneObject::Create("Sun");
        sun->GetTransform().SetRotation(Quaternion::LookRotation(Vector3(-0.4f, -0.5f, 1)));
        Light* light = sun->AddComponent<Light>();
        light->SetShadows(true);
        auto shown = Material::Create("Unlit");
        shown->SetMainTexture(accumulated);
        Solid(ProceduralMesh::Box({5, 5, 0.1f}), shown, {0, 0, 1});
        Solid(ProceduralMesh::UvSphere(0.8f), Material::Create("Standard"), {0.5f, 0.3f, 0});
        render->AddOverlayPass(0, [](DrawList2D& list) {
            list.AddQuad(nullptr, {4, 4, 20, 10}, {0, 0, 1, 1}, Color::red());
        });
    }
    // The active target is cleared while the engine still exists. The explicit reset then takes
    // the engine down before the members: by reverse declaration order the texture would otherwise
    // be released first.
    ~OnDemandScene() {
        RenderTexture::SetActive(nullptr);
        engine.reset();
    }

    // Copies one texel into a float texture, which avoids 8-bit rounding, then clears the active
    // target so that later reads go to the screen again.
    float Accumulated() {
        RenderTexture::SetActive(accumulated);
        auto read = Texture2D::Create(1, 1, Texture::Format::RGBA16F);
        read->ReadPixels(Rect(4, 4, 1, 1), 0, 0);
        RenderTexture::SetActive(nullptr);
        return read->GetPixel(0, 0).r;
    }

    std::unique_ptr<Engine> engine;
    RenderSystem* render = nullptr;
    std::shared_ptr<RenderTexture> accumulated;
    int presents = 0;
    bool ok = false;

private:
    static void Solid(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vector3 at,
                      int layer = 0) {
        SceneObject* o = SceneObject::Create("Solid");
        o->SetLayer(layer);
        o->GetTransform().SetPosition(at);
        o->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        o->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    }
};

struct ScriptRun {
    std::vector<std::vector<uint8_t>> pictures;
    int presents = 0;
    float accumulated = 0;
};

// Failures here use EXPECT with an early return, because gtest's fatal ASSERT needs a function
// returning void. Without a GL context the result has no pictures, which the caller's size check
// catches.
ScriptRun RunScript(bool onDemand, const std::filesystem::path& dir, const char* text) {
    ScriptRun run;
    OnDemandScene scene(onDemand);
    EXPECT_TRUE(scene.ok) << "no offscreen GL context";
    if (!scene.ok) return run;
    const ScriptParseResult parsed = ParseScript(text, "test.script");
    EXPECT_TRUE(parsed.Ok());
    scene.engine->Automator().SetOutputDir(dir.string());
    scene.engine->RunScript(parsed.ToScript());
    while (!scene.engine->Automation()->Done()) scene.engine->Frame();
    EXPECT_FALSE(scene.engine->Automation()->Failed()) << scene.engine->Automation()->Error();
    for (const char* name : {"a.png", "b.png"}) run.pictures.push_back(ReadFile(dir / name));
    // Copied out before the readback below, so the count covers the script's frames alone.
    run.presents = scene.presents;
    run.accumulated = scene.Accumulated();
    return run;
}

TEST(GlScreenOnDemand, AScriptTakesTheSamePicturesAndPresentsOnlyTheFramesItReads) {
    const test::TempDir every("every"), onDemand("on-demand");
    // 6 frames, 12 more (the wait), then 3: 21 frames, of which a, b and the last are read.
    const char* script = "frames 6\nscreenshot a.png\nwait 0.2\nscreenshot b.png\nframes 3\n";
    const ScriptRun drawn = RunScript(false, every.Path(), script);
    const ScriptRun lazy = RunScript(true, onDemand.Path(), script);
    ASSERT_EQ(drawn.pictures.size(), 2u);
    for (size_t i = 0; i < drawn.pictures.size(); ++i) {
        EXPECT_FALSE(drawn.pictures[i].empty());
        EXPECT_EQ(drawn.pictures[i], lazy.pictures[i]) << "picture " << i;
    }
    // Without this, two runs agreeing on a picture that never changes would pass. About 6 steps
    // have accumulated at the first screenshot and 18 at the second, 0.09 against 0.28.
    EXPECT_NE(drawn.pictures[0], drawn.pictures[1]) << "the pictures show the texture growing";
    EXPECT_EQ(drawn.presents, 21);
    EXPECT_EQ(lazy.presents, 3);
    // The render texture's camera ran on every frame either way.
    EXPECT_NEAR(drawn.accumulated, 21 * kStep, 1e-3f);
    // One frame missed or added twice shifts the sum by 0.0156, over fifteen times the tolerance.
    EXPECT_NEAR(lazy.accumulated, 21 * kStep, 1e-3f);
}

TEST(GlScreenOnDemand, AReadNobodyAnnouncedDrawsTheScreenFirst) {
    const test::TempDir dir("late");
    std::vector<uint8_t> pictures[2];
    Color pixels[2];
    for (int onDemand = 0; onDemand < 2; ++onDemand) {
        OnDemandScene scene(onDemand != 0);
        ASSERT_TRUE(scene.ok) << "no offscreen GL context";
        scene.engine->RunFrames(5);
        // Must come before the screenshot, since that read makes the on-demand run draw.
        EXPECT_EQ(scene.presents, onDemand ? 0 : 5);
        // Each pass writes its own file, so neither can read back the other's picture.
        const std::filesystem::path path = dir / ("late" + std::to_string(onDemand) + ".png");
        std::string error;
        ASSERT_TRUE(scene.render->Screenshot(path.string(), error)) << error;
        pictures[onDemand] = ReadFile(path);
        // A readback of the screen after another undrawn frame.
        scene.engine->RunFrames(1);
        auto read = Texture2D::Create(1, 1);
        read->ReadPixels(Rect(kSize / 2.0f, kSize / 2.0f, 1, 1), 0, 0);
        pixels[onDemand] = read->GetPixel(0, 0);
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_EQ(pixels[0], pixels[1]);
    EXPECT_GT(pixels[0].r, 5.5f * kStep) << "the pixel shows six frames' worth";
}

}  // namespace
}  // namespace tb
