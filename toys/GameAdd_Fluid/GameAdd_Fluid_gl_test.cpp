/*
 * Runs the shader passes on an offscreen GL context and checks the pixels they leave behind. All
 * tests but the last build a SmallFluid with a target size and grid resolutions of their own, push
 * fluid in with Splat or Hit, advance it with Step and read a field back as floats. Fields are
 * read through readfbo after the call, because the pairs swap halves as passes write them. The
 * display switches and BACK_COLOR are static, so a value set by one test is still there for the
 * next. The last test goes through the scene and fed mouse input instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/base/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "platform/window/WindowSubsystem.h"
#include "toys/GameAdd_Fluid/FluidShaders.h"
#include "toys/GameAdd_Fluid/FluidSolver.h"
#include "toys/GameAdd_Fluid/Scene.h"
#include "toys/GameAdd_Fluid/ShaderBuildinHelper.h"

namespace GameAdd_Fluid {
namespace {

// A solver on a target of any size, with the grid resolutions chosen by the test.
class SmallFluid : public FluidSolver {
public:
    SmallFluid(int w, int h, float simResolution, float dyeResolution, ShaderBuildinHelper* helper,
               bool linear = true)
        : FluidSolver(0.5f, false), w_(w), h_(h) {
        sim_resolution = simResolution;
        dye_resolution = dyeResolution;
        supportLinearFiltering = linear;
        // The resolutions and the filtering flag must be set by now: the buffers take their sizes
        // and filter from them. Calling this here rather than in the base constructor means the
        // overrides below are in force and w_ and h_ already hold their values.
        InitFramebuffers();
        InitProgram(helper);
    }

protected:
    // Splat points are divided by this size: x = 150 on a target 200 wide lands at u = 0.75.
    std::pair<int, int> DrawingTargetSize() const override { return {w_, h_}; }
    float BackgroundAspect(const tb::RenderTexture& t) const override {
        return static_cast<float>(t.Width()) / static_cast<float>(t.Height());
    }
    void SetDithering(FluidProgram&, const tb::RenderTexture&) override {}

private:
    int w_, h_;
};

class FluidGl : public testing::Test {
protected:
    std::unique_ptr<tb::Engine> engine;
    tb::RenderSystem* render = nullptr;
    ShaderBuildinHelper* helper = nullptr;

    void SetUp() override {
        // SDL takes its video driver from this variable, so a forced one such as the dummy driver
        // could deny the window its GL context. It has to go before the window subsystem is made.
        unsetenv("SDL_VIDEODRIVER");
        tb::EngineOptions eo;
        eo.screenWidth = eo.screenHeight = 64;
        engine = std::make_unique<tb::Engine>(eo);
        tb::WindowOptions wo;
        wo.headless = true;
        wo.width = wo.height = 64;
        auto& window = engine->AddSubsystem(std::make_unique<tb::WindowSubsystem>(*engine, wo));
        // A fatal failure in SetUp skips the test body, but TearDown still runs.
        ASSERT_TRUE(window.HasGlContext()) << "no offscreen GL context";
        render = &tb::RenderSystem::Install(*engine, tb::RenderSystem::Backend::Gl,
                                            [&window] { window.SwapBuffers(); });
        ASSERT_FALSE(render->IsNull());
        helper = tb::SceneObject::Create("Shaders")->AddComponent<ShaderBuildinHelper>();
        helper->shaderlist = FluidShaders::All();
        tb::Random::InitState(11);
    }
    void TearDown() override {
        tb::RenderTexture::SetActive(nullptr);
        engine.reset();
    }

    // Returns the pixels row by row, so (x, y) is at y * width + x and row 0 is the one at v near
    // 0. Values come back unclamped and signed, which the velocity checks need.
    std::vector<tb::Color> Read(const std::shared_ptr<tb::RenderTexture>& rt) {
        tb::RenderTexture::SetActive(rt);
        std::vector<tb::Color> out;
        EXPECT_TRUE(render->ReadActiveTarget(0, 0, rt->Width(), rt->Height(), out));
        tb::RenderTexture::SetActive(nullptr);
        return out;
    }
};

// The sum of squared central-difference divergence over the inner cells.
double Divergence2(const std::vector<tb::Color>& v, int w, int h) {
    double sum = 0;
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            // Red is the x velocity and green the y velocity. This is the divergence pass's
            // stencil away from the walls, and skipping the border keeps all four neighbours
            // inside the array.
            const double d =
                0.5 * (v[y * w + x + 1].r - v[y * w + x - 1].r + v[(y + 1) * w + x].g - v[(y - 1) * w + x].g);
            sum += d * d;
        }
    }
    return sum;
}

// Infinities fail as well as NaN, and alpha counts too.
bool AllFinite(const std::vector<tb::Color>& pixels) {
    for (const tb::Color& c : pixels) {
        if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a))
            return false;
    }
    return true;
}

TEST_F(FluidGl, WithNoVelocityTheDyeOnlyFadesByTheDissipation) {
    // Both advection shaders get the same check: with no flow, the filtered read and the hand-made
    // bilinear blend must each bring a texel back onto itself.
    for (bool linear : {true, false}) {
        SmallFluid fluid(64, 64, 16, 32, helper, linear);
        ASSERT_TRUE(fluid.IsReady());
        FluidPoint p;
        p.x = 20;
        p.y = 40;
        p.color = tb::Color(0.8f, 0.4f, 0.2f, 1);
        fluid.Splat(p);
        const auto before = Read(fluid.density_dfbo.readfbo);
        fluid.Step(1.0f / 60);
        const auto after = Read(fluid.density_dfbo.readfbo);
        ASSERT_EQ(before.size(), after.size());
        float peak = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            peak = std::max(peak, before[i].r);
            // The slack is absolute plus relative: for 0.8 the expected value is 0.776 and the
            // allowance 0.002 + 0.0008 = 0.0028.
            ASSERT_NEAR(after[i].r, before[i].r * 0.97f, 2e-3f + before[i].r * 1e-3f)
                << i << (linear ? "" : " manual");
            ASSERT_NEAR(after[i].b, before[i].b * 0.97f, 2e-3f + before[i].b * 1e-3f) << i;
        }
        // An empty dye would pass every comparison above, 0 against 0. The peak stays under 0.8
        // because the point falls on a texel corner (20 / 64 * 32 = 10), half a texel from the
        // nearest centres.
        EXPECT_GT(peak, 0.7f) << "the splat was there to fade";
        for (const tb::Color& v : Read(fluid.velocity_dfbo.readfbo)) ASSERT_EQ(v.r, 0.0f);
    }
}

TEST_F(FluidGl, ProjectionTakesMostOfTheDivergenceOut) {
    SmallFluid fluid(200, 100, 32, 64, helper);
    FluidPoint p;
    p.x = 100;
    p.y = 50;
    p.dx = 100;
    fluid.Splat(p);
    const double before = Divergence2(Read(fluid.velocity_dfbo.readfbo), fluid.simWidth, fluid.simHeight);
    // dt 0 leaves confinement and advection out: what changes is the projection (and the 0.98).
    fluid.Step(0.0f);
    const double after = Divergence2(Read(fluid.velocity_dfbo.readfbo), fluid.simWidth, fluid.simHeight);
    EXPECT_GT(before, 1000.0);
    // Squared, a factor of 0.98 leaves 96 percent, so nearly all of the drop has to come from the
    // pressure solve.
    EXPECT_LT(after, before * 0.15) << before << " -> " << after;
}

TEST_F(FluidGl, ASplatIsAGaussianAtThePointRoundOnScreen) {
    // 2:1, so a round blob on screen is twice as wide as tall in texture coordinates.
    SmallFluid fluid(200, 100, 32, 64, helper);
    FluidPoint p;
    p.x = 150;
    p.y = 25;
    p.dx = 40;
    p.dy = -20;
    p.color = tb::Color(1, 0.5f, 0, 1);
    fluid.Splat(p);
    const float radius = fluid.splat_radius / 100.0f;
    auto expect = [&](const std::vector<tb::Color>& field, int w, int h, float amplitude, float tolerance,
                      bool green) {
        float worst = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Offsets are taken at texel centres from the point in texture coordinates, 150 /
                // 200 and 25 / 100. Doubling u below undoes the 2:1 aspect.
                const float u = (x + 0.5f) / w - 0.75f, v = (y + 0.5f) / h - 0.25f;
                const float g = std::exp(-((u * 2) * (u * 2) + v * v) / radius);
                const tb::Color c = field[static_cast<size_t>(y * w + x)];
                worst = std::max(worst, std::fabs((green ? c.g : c.r) - amplitude * g));
            }
        }
        EXPECT_LT(worst, tolerance) << "amplitude " << amplitude;
    };
    expect(Read(fluid.density_dfbo.readfbo), fluid.dyeWidth, fluid.dyeHeight, 1.0f, 2e-3f, false);
    expect(Read(fluid.density_dfbo.readfbo), fluid.dyeWidth, fluid.dyeHeight, 0.5f, 2e-3f, true);
    // The tolerance is wider than the dye's because half floats between 32 and 64 are 1/32 apart.
    expect(Read(fluid.velocity_dfbo.readfbo), fluid.simWidth, fluid.simHeight, 40.0f, 0.05f, false);
    expect(Read(fluid.velocity_dfbo.readfbo), fluid.simWidth, fluid.simHeight, -20.0f, 0.05f, true);
}

TEST_F(FluidGl, RandomSplatsAndALongFrameLeaveNoNaN) {
    SmallFluid fluid(270, 585, 64, 128, helper);
    auto target = tb::RenderTexture::Create(270, 585, 0);
    for (int frame = 0; frame < 120; ++frame) {
        for (int i = 0; i < 4; ++i) fluid.Hit();
        // One half-second frame goes straight into Step, which has to cap it.
        fluid.Step(frame == 60 ? 0.5f : 1.0f / 60);
        fluid.Render(target);
    }
    EXPECT_TRUE(AllFinite(Read(fluid.velocity_dfbo.readfbo)));
    EXPECT_TRUE(AllFinite(Read(fluid.pressure_dfbo.readfbo)));
    EXPECT_TRUE(AllFinite(Read(fluid.density_dfbo.readfbo)));
    // A field of zeros is finite too, so the flow must also still be moving.
    float speed = 0;
    for (const tb::Color& v : Read(fluid.velocity_dfbo.readfbo))
        speed = std::max(speed, std::hypot(v.r, v.g));
    EXPECT_GT(speed, 10.0f) << "still moving";
}

TEST_F(FluidGl, ANaNThatGetsInIsGoneAfterOneStep) {
    // Made at run time from a uniform, so the compiler cannot fold it away.
    tb::Shader::RegisterBlit("Test/FluidNaN", R"(
in vec2 v_uv;
out vec4 fragColor;
uniform float _zero;
void main() { fragColor = vec4(_zero / _zero, 1.0 / _zero, 0.0, 1.0); }
)");
    auto poison = tb::Material::Create("Test/FluidNaN");
    SmallFluid fluid(64, 64, 16, 32, helper);
    for (int i = 0; i < 3; ++i) fluid.Hit();
    // Nothing sets _zero, and a GL uniform starts at 0, so red becomes NaN and green infinite.
    tb::Graphics::Blit(nullptr, fluid.velocity_dfbo.readfbo.get(), poison.get());
    tb::Graphics::Blit(nullptr, fluid.pressure_dfbo.readfbo.get(), poison.get());
    ASSERT_FALSE(AllFinite(Read(fluid.velocity_dfbo.readfbo))) << "the poison took";
    fluid.Step(1.0f / 60);
    // The first step's advection cleans the velocity, but its pressure was solved from a
    // divergence taken before that. The fade that opens the second step's solve clears what is
    // left there.
    fluid.Step(1.0f / 60);
    EXPECT_TRUE(AllFinite(Read(fluid.velocity_dfbo.readfbo)));
    EXPECT_TRUE(AllFinite(Read(fluid.pressure_dfbo.readfbo)));
    EXPECT_TRUE(AllFinite(Read(fluid.density_dfbo.readfbo)));
}

TEST_F(FluidGl, TheDisplayShowsTheDyeOverTheBackdropWithAGlowAroundIt) {
    SmallFluid fluid(128, 128, 32, 64, helper);
    FluidSolver::BACK_COLOR = tb::Color(0, 0, 0.2f, 1);
    FluidSolver::transparent_enable = false;
    FluidSolver::shading_enable = false;
    FluidPoint p;
    p.x = 64;
    p.y = 64;
    p.color = tb::Color(3, 0.2f, 0.1f, 1);
    fluid.Splat(p);
    // The same dye is drawn twice with no step between, so any difference between the two pictures
    // is the bloom.
    auto glowAt = [&](bool bloom) {
        FluidSolver::bloom_enabled = bloom;
        auto target = tb::RenderTexture::Create(128, 128, 0);
        fluid.Render(target);
        return Read(target);
    };
    const auto plain = glowAt(false);
    const auto glowing = glowAt(true);
    FluidSolver::bloom_enabled = true;
    FluidSolver::shading_enable = true;
    FluidSolver::BACK_COLOR = tb::Color(0, 0, 0, 1);
    const tb::Color centre = plain[64 * 128 + 64], corner = plain[2 * 128 + 2];
    EXPECT_GT(centre.r, 0.8f);
    EXPECT_LT(centre.b, 0.3f) << "the dye covers the backdrop";
    EXPECT_NEAR(corner.b, 0.2f, 0.02f) << "the backdrop where there is no dye";
    EXPECT_NEAR(corner.r, 0.0f, 0.02f);
    const size_t ring = 64 * 128 + 64 + 30;
    EXPECT_GT(glowing[ring].r, plain[ring].r + 0.05f) << "bloom spreads light past the blob";
}

TEST_F(FluidGl, TheScenesCameraPaintsAStrokeOnTheScreen) {
    engine->Scenes().Register(-1, "GameAdd_Fluid", BuildScene);
    engine->Scenes().LoadScene("GameAdd_Fluid");
    engine->RunFrames(2);
    tb::InputSystem& input = engine->Input();
    input.FeedMouseMove({16, 16});
    input.FeedMouseButton(0, true, {16, 16});
    engine->Frame();
    // The stroke runs diagonally from (16, 16) to (40, 40) in moves of 4 pixels. The probes below
    // sit near its end, on its third move (28, 28), and about 38 pixels off its line.
    for (int i = 1; i <= 6; ++i) {
        input.FeedMouseMove({16.0f + 4 * i, 16.0f + 4 * i});
        engine->Frame();
    }
    std::vector<tb::Color> screen;
    ASSERT_TRUE(render->ReadActiveTarget(0, 0, 64, 64, screen));
    auto peak = [&](int x, int y) {
        const tb::Color c = screen[static_cast<size_t>(y * 64 + x)];
        // The brightest channel is taken, so the check holds whatever hue the stroke has.
        return std::max({c.r, c.g, c.b});
    };
    EXPECT_GT(peak(38, 38), 0.1f) << "the smoke under the finger";
    EXPECT_GT(peak(28, 28), 0.1f) << "and along the stroke";
    EXPECT_LT(peak(58, 4), 0.02f) << "the black backdrop away from it";
}

}  // namespace
}  // namespace GameAdd_Fluid
