// The solver's bookkeeping on the null device: sizes, blend factors, shader lookup, the order of
// the passes and what each pass is given, and the drivers' frame logic.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/testing/CoreTest.h"
#include "platform/base/Random.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/AdsControl.h"
#include "toys/GameAdd_Fluid/FluidBehaviourScript.h"
#include "toys/GameAdd_Fluid/FluidCtrl.h"
#include "toys/GameAdd_Fluid/FluidShaders.h"
#include "toys/GameAdd_Fluid/Scene.h"
#include "toys/GameAdd_Fluid/ShaderBuildinHelper.h"
#include "toys/GameAdd_Fluid/TestUIClick.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace GameAdd_Fluid {
namespace {

using tb::LogLevel;

// What one pass was drawn with, read from its material as it was issued.
struct PassRecord {
    // Empty when the program has no shader.
    std::string shader;
    // Compared by address and never dereferenced, so a record may outlive its texture.
    const tb::RenderTexture* destination;
    BlendOption blend;
    float texelX;
    tb::Color color;
};

// Runs the solver without drawing pixels. The observer installed in SetUp appends every issued
// pass to passes, and the tests compare that list with the order, targets and inputs they expect.
// Tests that build a controller first and care only about later passes clear the list in between.
class FluidLogic : public testing::Test {
protected:
    // Called from the initialiser of engine, before the members after it exist, so it must not
    // touch them. 540 x 1170 has the same aspect as a 1080 x 2340 phone and therefore gives the
    // same grid sizes.
    tb::EngineOptions Options() {
        tb::EngineOptions o;
        o.screenWidth = 540;
        o.screenHeight = 1170;
        return o;
    }
    // Must stay declared above render: members are initialised in declaration order, and render is
    // installed into this engine.
    tb::Engine engine{Options()};
    tb::RenderSystem& render = tb::RenderSystem::Install(engine, tb::RenderSystem::Backend::Null);
    ShaderBuildinHelper* helper = nullptr;
    std::vector<PassRecord> passes;

    void SetUp() override {
        // The switches are static and shared by every fluid, and several tests leave them flipped,
        // so each test starts by setting them all.
        FluidSolver::BACK_COLOR = tb::Color(0, 0, 0, 1);
        FluidSolver::shading_enable = true;
        FluidSolver::colorful_enable = true;
        FluidSolver::paused_check = false;
        FluidSolver::bloom_enabled = true;
        FluidSolver::transparent_enable = false;
        FluidSolver::autohit_enable = false;
        tb::Random::InitState(5);
        helper = tb::SceneObject::Create("Shaders")->AddComponent<ShaderBuildinHelper>();
        helper->shaderlist = FluidShaders::All();
        // The values are copied while the pass is being issued because a program's material is
        // reused: both passes of a splat, and all twenty pressure iterations, write to the same
        // one. Setting an observer replaces the previous one, which some tests use to record
        // something else.
        FluidProgram::SetPassObserver([this](const FluidProgram& p, const tb::RenderTexture* destination) {
            passes.push_back({p.shader ? p.shader->Name() : "", destination, p.blend.option,
                              p.material->GetFloat("_texelSize_x"), p.material->GetColor("_color")});
        });
    }
    // The observer captures the fixture and would be called through a dead pointer if it stayed
    // installed for the next test.
    void TearDown() override { FluidProgram::SetPassObserver({}); }

    // Gives the shader names in issue order, starting at pass number from.
    std::vector<std::string> Names(size_t from = 0) const {
        std::vector<std::string> names;
        for (size_t i = from; i < passes.size(); ++i) names.push_back(passes[i].shader);
        return names;
    }
};

TEST(FluidResolution, ShortSideIsTheResolutionAndTheLongSideFollowsTheAspect) {
    struct Case {
        int w, h;
        float resolution;
        FluidSize expected;
    };
    // The long side is resolution * long / short, rounded to the nearest integer with ties to
    // even: 300 x 100 at 256 gives 256 * 3 = 768. A zero on either side must give an empty grid,
    // not a division by zero.
    const Case cases[] = {
        {1080, 2340, 256, {256, 555}},                                  // phone: 2.1667 × 256 = 554.67
        {1080, 2340, 512, {512, 1109}}, {700, 700, 256, {256, 256}},    // square
        {700, 700, 512, {512, 512}},    {2340, 1080, 256, {555, 256}},  // landscape is the phone transposed
        {2340, 1080, 512, {1109, 512}}, {513, 512, 256, {256, 256}},    // 256.5: the tie goes to the even 256
        {515, 512, 256, {258, 256}},                                    // 257.5: the tie goes to the even 258
        {512, 513, 256, {256, 256}},    {300, 100, 256, {768, 256}},    // the panel's view
        {300, 100, 512, {1536, 512}},   {0, 100, 256, {0, 0}},          // no pixels, no grid
        {300, 0, 256, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FluidSolver::GetResolution(c.w, c.h, c.resolution), c.expected)
            << c.w << " x " << c.h << " at " << c.resolution;
    }
}

TEST(FluidBlend, EveryOptionWritesItsFactorsAndUnknownValuesDoNotBlend) {
    struct Case {
        BlendOption option;
        int src, dst;
    };
    // The numbers are what the material stores for the renderer: the next test shows 1 and 10
    // resolving to One and OneMinusSrcAlpha. The last row casts a value outside the enum, which
    // must fall back to 1 and 0, the same pair as Disable.
    const Case cases[] = {
        {BlendOption::Disable, 1, 0},          {BlendOption::Enable_SA_OMSA, 5, 10},
        {BlendOption::Enable_One_OMSA, 1, 10}, {BlendOption::Enable_One_One, 1, 1},
        {BlendOption::Enable_SA_One, 5, 1},    {BlendOption::Enable_OMDC_One, 4, 1},
        {BlendOption::Enable_DC_Zero, 2, 0},   {BlendOption::Enable_DC_SC, 2, 3},
        {BlendOption::Enable_Zero_SA, 0, 5},   {static_cast<BlendOption>(42), 1, 0},
    };
    // No shader is needed here: the material is only used to store the two integers and read them
    // back.
    tb::Material material(std::shared_ptr<tb::Shader>{});
    for (const Case& c : cases) {
        FluidBlendOption(c.option).ApplyTo(material);
        EXPECT_EQ(material.GetInt("_SrcBlend"), c.src) << static_cast<int>(c.option);
        EXPECT_EQ(material.GetInt("_DstBlend"), c.dst) << static_cast<int>(c.option);
    }
}

TEST_F(FluidLogic, ProgramsWriteTheBlendOnlyWhenItChangesAndTheRendererReadsIt) {
    // A new program already carries the factors 1 and 0, source times one plus target times zero,
    // which the renderer resolves as no blending at all.
    FluidProgram program(tb::Shader::Find(FluidShaders::kSplat));
    EXPECT_EQ(program.material->GetRenderQueue(), 2980);
    EXPECT_EQ(program.material->GetInt("_SrcBlend"), 1);
    EXPECT_EQ(program.material->GetInt("_DstBlend"), 0);
    EXPECT_FALSE(program.material->ResolveState(0).Blends());

    program.SetBlendOption(BlendOption::Enable_One_OMSA);
    const tb::RenderState state = program.material->ResolveState(0);
    EXPECT_EQ(state.srcBlend, tb::BlendFactor::One);
    EXPECT_EQ(state.dstBlend, tb::BlendFactor::OneMinusSrcAlpha);
    // The version changes when a property is written, so an equal number after the second call
    // proves that the write was skipped.
    const uint32_t version = program.material->Properties().Version();
    program.SetBlendOption(BlendOption::Enable_One_OMSA);
    EXPECT_EQ(program.material->Properties().Version(), version) << "the same option writes nothing";
}

TEST_F(FluidLogic, ShadersAreFoundByExactNameAndMissingOnesAreLogged) {
    // The nine simulation passes plus nine for bloom, backdrop and display.
    EXPECT_EQ(FluidShaders::All().size(), 18u);
    EXPECT_EQ(helper->GetShaderByName("Custom/Fluid/CurlShader")->Name(), "Custom/Fluid/CurlShader");

    tb::ScopedLogCapture logs;
    // This helper has every shader except the curl one, so a single lookup fails and the rest of
    // the controller can be checked beside it.
    auto* partial = tb::SceneObject::Create("Partial")->AddComponent<ShaderBuildinHelper>();
    for (const auto& s : FluidShaders::All()) {
        if (s->Name() != FluidShaders::kCurl) partial->shaderlist.push_back(s);
    }
    EXPECT_EQ(partial->GetShaderByName("custom/fluid/curlshader"), nullptr) << "names match exactly";
    // The missing shader does not stop the set-up: the failed lookup is logged, the curl program
    // is still made with a null shader, and the programs after it get theirs.
    FluidCtrl ctrl(tb::RenderTexture::Create(64, 64, 0), nullptr, partial);
    EXPECT_TRUE(logs.Contains("GetShaderByName[\"Custom/Fluid/CurlShader\"]:+null"));
    EXPECT_EQ(logs.Count(LogLevel::Warning, "FluidProgram init with null shader"), 1u);
    ASSERT_TRUE(ctrl.curlProgram);
    EXPECT_EQ(ctrl.curlProgram->shader, nullptr);
    EXPECT_NE(ctrl.vorticityProgram->shader, nullptr);

    // Without a helper there is nothing to look shaders up in, so no program is made at all.
    // CouldProcess then answers false, and Process has to return before it touches a program.
    FluidCtrl orphan(tb::RenderTexture::Create(64, 64, 0), nullptr, nullptr);
    EXPECT_TRUE(logs.Contains("ShaderBuildinHelper is null"));
    EXPECT_FALSE(orphan.clearProgram);
    EXPECT_FALSE(orphan.CouldProcess());
    passes.clear();
    orphan.Process(1.0f / 60);
    EXPECT_TRUE(passes.empty()) << "no programs, no passes";
}

TEST_F(FluidLogic, SetUpSizesEveryBufferAndLogsTheSizes) {
    tb::ScopedLogCapture logs;
    // The aspect is 2340 / 1080 = 2.1667, so the grid is 256 x 554.67, rounded to 555, and the dye
    // 512 x 1109.33, rounded to 1109.
    FluidCtrl ctrl(tb::RenderTexture::Create(1080, 2340, 0), nullptr, helper);
    EXPECT_TRUE(logs.Contains("simWidth:256  simHeight:555  dyeWidth:512  dyeHeight:1109"));
    EXPECT_EQ(ctrl.screen_w, 1080);
    EXPECT_EQ(ctrl.splat_radius, 0.8f);
    auto size = [](const std::shared_ptr<tb::RenderTexture>& t) {
        return FluidSize{t->Width(), t->Height()};
    };
    EXPECT_EQ(size(ctrl.density_dfbo.readfbo), (FluidSize{512, 1109}));
    EXPECT_EQ(size(ctrl.velocity_dfbo.writefbo), (FluidSize{256, 555}));
    EXPECT_EQ(size(ctrl.pressure_dfbo.readfbo), (FluidSize{256, 555}));
    EXPECT_EQ(size(ctrl.divergence_fbo), (FluidSize{256, 555}));
    // Each field has only the channels it uses: four for the dye colour, two for the velocity and
    // one for a scalar such as the curl.
    EXPECT_EQ(ctrl.density_dfbo.readfbo->GetFormat(), tb::Texture::Format::RGBA16F);
    EXPECT_EQ(ctrl.velocity_dfbo.readfbo->GetFormat(), tb::Texture::Format::RG16F);
    EXPECT_EQ(ctrl.curl_fbo->GetFormat(), tb::Texture::Format::R16F);
    EXPECT_EQ(ctrl.curl_fbo->DepthBits(), 0);
    EXPECT_EQ(ctrl.curl_fbo->GetFilter(), tb::Texture::Filter::Bilinear);
    EXPECT_EQ(size(ctrl.bloom_fbo), (FluidSize{512, 1109}));
    // Each level halves the one before and rounds down, starting from the dye size: 512 x 1109
    // gives 256 x 554, 128 x 277, 64 x 138 and so on down to 2 x 4 at the eighth.
    ASSERT_EQ(ctrl.bloomFramebuffers.size(), 8u);
    EXPECT_EQ(size(ctrl.bloomFramebuffers.front()), (FluidSize{256, 554}));
    EXPECT_EQ(size(ctrl.bloomFramebuffers.back()), (FluidSize{2, 4}));

    // A second set-up resizes: the old content is copied into the new read texture at value 1.
    passes.clear();
    // The set-up reads renderTarget again, so a resize is a new target followed by a second
    // InitFramebuffers. Curl and divergence are not copied: a step writes them before it reads
    // them.
    ctrl.renderTarget = tb::RenderTexture::Create(700, 700, 0);
    ctrl.InitFramebuffers();
    EXPECT_EQ(size(ctrl.velocity_dfbo.readfbo), (FluidSize{256, 256}));
    EXPECT_EQ(Names(), std::vector<std::string>(3, FluidShaders::kClear))
        << "dye, velocity and pressure are kept";
}

TEST_F(FluidLogic, AZeroSizedTargetLeavesTheControllerIdle) {
    // A minimised window reports no pixels; the aspect ratio would divide by zero.
    struct NoPixels : FluidSolver {
        // The two set-up calls are made by the test itself, once the object is complete and its
        // overrides are in force.
        NoPixels() : FluidSolver(0.5f, false) {}
        std::pair<int, int> DrawingTargetSize() const override { return {0, 0}; }
        float BackgroundAspect(const tb::RenderTexture&) const override { return 1; }
        void SetDithering(FluidProgram&, const tb::RenderTexture&) override {}
    };
    tb::ScopedLogCapture logs;
    NoPixels fluid;
    fluid.InitFramebuffers();
    fluid.InitProgram(helper);
    EXPECT_TRUE(logs.Contains("the drawing target is 0 x 0 pixels; the fluid stays idle"));
    EXPECT_FALSE(fluid.IsReady());
    EXPECT_EQ(fluid.simWidth, 0);
    // Step, Splat and Render must each notice that the fluid is not ready. None may issue a pass,
    // and Render still hands back the target it was given, even a null one, so a caller can use
    // the result without asking first.
    fluid.Step(1.0f / 60);
    fluid.Splat(FluidPoint{});
    auto target = tb::RenderTexture::Create(8, 8, 0);
    EXPECT_EQ(fluid.Render(target), target);
    EXPECT_TRUE(passes.empty());
    EXPECT_EQ(fluid.Render(nullptr), nullptr);
}

TEST_F(FluidLogic, AStepIsTwentySevenPassesInOrder) {
    FluidCtrl ctrl(tb::RenderTexture::Create(540, 1170, 0), nullptr, helper);
    // The halves are remembered by address before the step, because each swap exchanges what
    // readfbo and writefbo point to.
    const auto velocityRead = ctrl.velocity_dfbo.readfbo.get();
    const auto velocityWrite = ctrl.velocity_dfbo.writefbo.get();
    const auto densityRead = ctrl.density_dfbo.readfbo.get();
    // Set to a blending option on purpose, to show below that a step turns blending off for its
    // own passes instead of inheriting this.
    ctrl.blendOption = BlendOption::Enable_One_OMSA;
    ctrl.Step(1.0f / 60);

    // Four passes, then twenty pressure iterations, then three more make 27, so the pressure
    // passes are numbers 4 to 23, the projection is 24, and the advections of velocity and dye are
    // 25 and 26.
    std::vector<std::string> expected = {FluidShaders::kCurl, FluidShaders::kVorticity,
                                         FluidShaders::kDivergence, FluidShaders::kClear};
    for (int i = 0; i < 20; ++i) expected.push_back(FluidShaders::kPressure);
    for (const char* n :
         {FluidShaders::kGradientSubtract, FluidShaders::kAdvection, FluidShaders::kAdvection}) {
        expected.push_back(n);
    }
    EXPECT_EQ(Names(), expected);
    for (const PassRecord& p : passes) EXPECT_EQ(p.blend, BlendOption::Disable) << p.shader;
    EXPECT_EQ(passes[0].destination, ctrl.curl_fbo.get());
    EXPECT_EQ(passes[1].destination, velocityWrite);
    // The clear at 3 writes one half of the pressure pair and each iteration the other half in
    // turn, so no pass reads the texture it is writing. The last comparison sets the final
    // iteration against the projection, which writes velocity.
    for (int i = 3; i < 24; ++i)
        EXPECT_NE(passes[i].destination, passes[i + 1].destination) << "ping-pong at " << i;
    EXPECT_EQ(passes[24].destination, velocityRead) << "the projection writes the other half of the pair";
    EXPECT_EQ(passes[25].destination, velocityWrite);
    EXPECT_EQ(passes[2].destination, ctrl.divergence_fbo.get());
    EXPECT_EQ(passes[26].destination, ctrl.density_dfbo.readfbo.get())
        << "the dye was swapped after advection";
    EXPECT_NE(ctrl.density_dfbo.readfbo.get(), densityRead);
    // Three velocity swaps in a step leave the pair swapped.
    EXPECT_EQ(ctrl.velocity_dfbo.writefbo.get(), velocityRead);
    EXPECT_FLOAT_EQ(passes[0].texelX, 1.0f / 256);
    // Both advections use this material, so what is left in it is the fade of the dye, which is
    // carried last.
    EXPECT_FLOAT_EQ(ctrl.advectionProgram->material->GetFloat("_dissipation"), 0.97f);
    EXPECT_FLOAT_EQ(ctrl.vorticityProgram->material->GetFloat("_curl"), 30.0f);
}

TEST_F(FluidLogic, AHugeOrBrokenFrameTimeIsCappedBeforeItReachesTheShaders) {
    FluidCtrl ctrl(tb::RenderTexture::Create(64, 64, 0), nullptr, helper);
    // The good value comes last, so the check after the loop also shows that the broken ones leave
    // nothing behind in the materials.
    for (float dt : {0.5f, 1e9f, std::nanf(""), -1.0f, 1.0f / 60}) {
        ctrl.Step(dt);
        const float used = ctrl.advectionProgram->material->GetFloat("_dt");
        // Written as two comparisons because both are false for NaN, so a NaN that got through
        // fails the test.
        EXPECT_TRUE(used >= 0 && used <= FluidSolver::kMaxStepDt) << dt << " gave " << used;
    }
    EXPECT_FLOAT_EQ(ctrl.vorticityProgram->material->GetFloat("_dt"), 1.0f / 60);
}

// A long frame is split into steps of at most a 60th of a second, up to three, so the fluid keeps
// real time down to 20 frames per second and goes into slow motion only below that.
TEST_F(FluidLogic, LongFramesRunUpToThreeStepsThatAddUpToTheFrame) {
    FluidCtrl ctrl(tb::RenderTexture::Create(64, 64, 0), nullptr, helper);
    std::vector<float> steps;
    // This replaces the fixture's recorder. A step has exactly one vorticity pass, so there is one
    // entry for each step, holding the time that step was given.
    FluidProgram::SetPassObserver([&](const FluidProgram& p, const tb::RenderTexture*) {
        if (p.shader && p.shader->Name() == FluidShaders::kVorticity)
            steps.push_back(p.material->GetFloat("_dt"));
    });
    struct Case {
        float frame;
        int steps;
        float simulated;  // in all
    };
    const float step = FluidSolver::kMaxStepDt;
    // The frame is cut into equal steps, and each is then capped at a 60th. 0.04 s is 2.4
    // sixtieths and gives 3 steps of 0.0133 s; 1/45 s is 1.33 and gives 2 steps of 1/90 s. A tenth
    // of a second would need six, so it stops at three and simulates 0.05 s. NaN and negative
    // times still run one step, with a time of zero.
    const Case cases[] = {
        {1.0f / 60, 1, 1.0f / 60}, {1.0f / 120, 1, 1.0f / 120},
        {1.05f / 60, 1, step},  // a 60 Hz frame measured long: one step, not two half ones
        {1.0f / 45, 2, 1.0f / 45}, {1.0f / 30, 2, 1.0f / 30},
        {0.04f, 3, 0.04f},         {1.0f / 20, 3, 1.0f / 20},
        {1.0f / 10, 3, 3 * step},  {1e9f, 3, 3 * step},
        {std::nanf(""), 1, 0.0f},  {-1.0f, 1, 0.0f},
    };
    for (const Case& c : cases) {
        steps.clear();
        EXPECT_EQ(ctrl.Simulate(c.frame), c.steps) << c.frame;
        ASSERT_EQ(steps.size(), static_cast<size_t>(c.steps)) << c.frame;
        float total = 0.0f;
        for (float dt : steps) {
            EXPECT_LE(dt, step) << c.frame;
            EXPECT_FLOAT_EQ(dt, steps.front()) << "even steps at " << c.frame;
            total += dt;
        }
        EXPECT_NEAR(total, c.simulated, 1e-6f) << c.frame;
    }
    // The drivers simulate their frame this way.
    steps.clear();
    // Process has to go through Simulate: a single Step would cap a 30th to a 60th and run the
    // fluid at half speed.
    ctrl.Process(1.0f / 30);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(FluidLogic, WithoutLinearFilteringTheManualAdvectionGetsBothTexelSizes) {
    // Built without a target so that the filtering flag can be changed first; the two set-up calls
    // below then choose the filter and the advection shader by it.
    FluidCtrl ctrl(nullptr, nullptr, helper);
    ctrl.supportLinearFiltering = false;
    ctrl.renderTarget = tb::RenderTexture::Create(540, 1170, 0);
    ctrl.InitFramebuffers();
    ctrl.InitProgram(helper);
    EXPECT_EQ(ctrl.advectionProgram->shader->Name(), FluidShaders::kAdvectionManualFiltering);
    EXPECT_EQ(ctrl.velocity_dfbo.readfbo->GetFilter(), tb::Texture::Filter::Point);
    std::vector<float> dyeTexel;
    FluidProgram::SetPassObserver([&](const FluidProgram& p, const tb::RenderTexture*) {
        if (p.shader && p.shader->Name() == FluidShaders::kAdvectionManualFiltering) {
            // Despite its name, this uniform is the texel size of whichever field is being
            // carried. The shader divides by it to find the four texels it blends, so the velocity
            // pass needs the grid's size here and the dye pass the dye's.
            dyeTexel.push_back(p.material->GetFloat("_dyeTexelSize_x"));
        }
    });
    ctrl.Step(1.0f / 60);
    ASSERT_EQ(dyeTexel.size(), 2u);
    EXPECT_FLOAT_EQ(dyeTexel[0], 1.0f / 256) << "velocity advection: the grid";
    EXPECT_FLOAT_EQ(dyeTexel[1], 1.0f / 512) << "dye advection: the dye";
}

TEST_F(FluidLogic, ASplatIsTwoPassesThatInheritTheBlendAndScaleThePoint) {
    FluidCtrl ctrl(tb::RenderTexture::Create(300, 100, 0), nullptr, helper);
    // Splats take the controller's current blend. Their shader writes alpha 1, so One with
    // OneMinusSrcAlpha works out as source * 1 + target * 0 and still replaces the target.
    ctrl.blendOption = BlendOption::Enable_One_OMSA;
    FluidPoint p;
    p.x = 150;
    p.y = 25;
    p.dx = 40;
    p.dy = -10;
    p.color = tb::Color(0.2f, 0.3f, 0.4f, 1);
    const auto velocityWrite = ctrl.velocity_dfbo.writefbo.get();
    const auto densityWrite = ctrl.density_dfbo.writefbo.get();
    ctrl.Splat(p);
    ASSERT_EQ(Names(), std::vector<std::string>(2, FluidShaders::kSplat));
    EXPECT_EQ(passes[0].destination, velocityWrite);
    EXPECT_EQ(passes[1].destination, densityWrite);
    EXPECT_EQ(passes[0].blend, BlendOption::Enable_One_OMSA);
    // The velocity pass sends the push in the colour uniform, dx in red and dy in green.
    EXPECT_EQ(passes[0].color, tb::Color(40, -10, 1, 1));
    EXPECT_EQ(passes[1].color, p.color);
    const tb::Material& m = *ctrl.splatProgram->material;
    // The point is divided by the target size, 150 / 300 and 25 / 100; the aspect is 300 / 100,
    // and the radius is a hundredth of splat_radius, 0.8 / 100.
    EXPECT_EQ(m.GetColor("_point"), tb::Color(0.5f, 0.25f, 0, 1));
    EXPECT_FLOAT_EQ(m.GetFloat("_aspectRatio"), 3.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_radius"), 0.008f);
    EXPECT_EQ(ctrl.velocity_dfbo.readfbo.get(), velocityWrite);
}

TEST_F(FluidLogic, RenderRunsTheBloomChainThenBackdropAndDisplay) {
    FluidCtrl ctrl(tb::RenderTexture::Create(540, 1170, 0), nullptr, helper);
    auto target = tb::RenderTexture::Create(540, 1170, 0);
    EXPECT_EQ(ctrl.Render(target), target);

    std::vector<std::string> expected = {FluidShaders::kBloomPrefilter};
    const size_t levels = ctrl.bloomFramebuffers.size();
    ASSERT_EQ(levels, 8u);
    // Eight passes go down, one for each level, and seven come back up, because the smallest level
    // is only read on the way up.
    for (size_t i = 0; i < levels + levels - 1; ++i) expected.push_back(FluidShaders::kBloomBlur);
    for (const char* n :
         {FluidShaders::kBloomFinal, FluidShaders::kColor, FluidShaders::kDisplayBloomShading}) {
        expected.push_back(n);
    }
    ASSERT_EQ(Names(), expected);
    const auto& chain = ctrl.bloomFramebuffers;
    for (size_t i = 0; i < levels; ++i) {
        const PassRecord& down = passes[1 + i];
        EXPECT_EQ(down.destination, chain[i].get());
        EXPECT_EQ(down.blend, BlendOption::Disable);
    }
    // Going up, each pass reads the level below it and samples at that level's texel size.
    for (size_t j = 0; j + 1 < levels; ++j) {
        // Counts down from the second smallest level. For j = 0, k is 6 and the pass is number 9;
        // it reads level 7, which is 2 wide, so the texel size is 1 / 2.
        const size_t k = levels - 2 - j;
        const PassRecord& up = passes[1 + levels + j];
        EXPECT_EQ(up.destination, chain[k].get());
        // Blending adds the light from below to what the downward pass left in this level, so
        // these passes must not replace their target.
        EXPECT_EQ(up.blend, BlendOption::Enable_One_One);
        EXPECT_FLOAT_EQ(up.texelX, 1.0f / chain[k + 1]->Width()) << "level " << k;
    }
    // One prefilter, eight down and seven up come first, which puts the final pass at index 16.
    const PassRecord& final = passes[2 * levels];
    EXPECT_EQ(final.destination, ctrl.bloom_fbo.get());
    EXPECT_FLOAT_EQ(final.texelX, 1.0f / chain[0]->Width());
    EXPECT_EQ(passes[2 * levels + 1].blend, BlendOption::Enable_One_OMSA);
    EXPECT_EQ(passes.back().destination, target.get());
    const tb::Material& display = *ctrl.displayBloomShadingProgram->material;
    EXPECT_FLOAT_EQ(display.GetFloat("_ditherScale_x"), 540.0f / 64);
    EXPECT_EQ(display.GetTexture("_Bloom"), ctrl.bloom_fbo);
    const tb::Material& prefilter = *ctrl.bloomPrefilterProgram->material;
    // The three values depend on each other: x + y / 2 is 0.6 and z is 0.5 / y, so a change to the
    // curve's settings tends to move more than one of them.
    EXPECT_NEAR(prefilter.GetFloat("_curve_x"), 0.1799f, 1e-4f);
    EXPECT_NEAR(prefilter.GetFloat("_curve_y"), 0.8402f, 1e-4f);
    EXPECT_NEAR(prefilter.GetFloat("_curve_z"), 0.59510f, 1e-4f);
    EXPECT_EQ(ctrl.blendOption, BlendOption::Enable_One_OMSA) << "what the next frame's splats inherit";
}

TEST_F(FluidLogic, TheSwitchesPickTheBackdropAndDisplayVariant) {
    FluidCtrl ctrl(tb::RenderTexture::Create(100, 100, 0), nullptr, helper);
    auto target = tb::RenderTexture::Create(100, 100, 0);
    struct Case {
        bool shading, bloom, transparent;
        const char* backdrop;
        const char* display;
    };
    // Transparency alone picks the backdrop, while shading and bloom together pick one of four
    // display shaders. The four rows cover every pairing of those two.
    const Case cases[] = {
        {true, true, false, FluidShaders::kColor, FluidShaders::kDisplayBloomShading},
        {true, false, false, FluidShaders::kColor, FluidShaders::kDisplayShading},
        {false, true, true, FluidShaders::kBackground, FluidShaders::kDisplayBloom},
        {false, false, true, FluidShaders::kBackground, FluidShaders::kDisplay},
    };
    for (const Case& c : cases) {
        FluidSolver::shading_enable = c.shading;
        FluidSolver::bloom_enabled = c.bloom;
        FluidSolver::transparent_enable = c.transparent;
        passes.clear();
        ctrl.Render(target);
        // Stops here if there are fewer than two passes, since the index size() - 2 would wrap
        // round.
        ASSERT_GE(passes.size(), 2u);
        EXPECT_EQ(passes[passes.size() - 2].shader, c.backdrop);
        EXPECT_EQ(passes.back().shader, c.display);
        // The prefilter, n down, n - 1 up and the final pass add up to 2n + 1, which is 17 for the
        // eight levels of this dye.
        const size_t chain = 1 + 2 * ctrl.bloomFramebuffers.size();
        EXPECT_EQ(passes.size(), c.bloom ? 2u + chain : 2u) << "bloom off skips the chain";
    }
}

TEST_F(FluidLogic, ADyeTooSmallForTwoBloomLevelsSkipsBloomWithALogLine) {
    // The null target leaves room to lower dye_resolution before the buffers are sized.
    FluidCtrl ctrl(nullptr, nullptr, helper);
    ctrl.dye_resolution = 6;
    ctrl.renderTarget = tb::RenderTexture::Create(6, 6, 0);
    ctrl.InitFramebuffers();
    ctrl.InitProgram(helper);
    // A 6 x 6 dye halves to 3 x 3, and the next level would be a single texel, so the chain stops
    // at one.
    EXPECT_EQ(ctrl.bloomFramebuffers.size(), 1u);
    tb::ScopedLogCapture logs;
    ctrl.Render(tb::RenderTexture::Create(6, 6, 0));
    EXPECT_TRUE(logs.Contains("ApplyBloom return  frameid:0"));
    // Only the chain is skipped. The display variant still follows the bloom switch.
    EXPECT_EQ(Names(), (std::vector<std::string>{FluidShaders::kColor, FluidShaders::kDisplayBloomShading}));
}

TEST_F(FluidLogic, ProcessHitsEveryTenthFrameAndStopsWhenItsFramesRunOut) {
    FluidCtrl ctrl(tb::RenderTexture::Create(64, 64, 0), nullptr, helper);
    // Each hit issues two splat passes, one for velocity and one for dye, so the sum is halved to
    // give hits. The list is emptied every frame so that no pass is counted twice.
    auto splatsIn = [&](int frames) {
        int splats = 0;
        for (int i = 0; i < frames; ++i) {
            passes.clear();
            ctrl.Process(1.0f / 60);
            for (const auto& p : passes) splats += p.shader == FluidShaders::kSplat;
        }
        return splats / 2;
    };
    // The counter loses one per frame and is tested after the subtraction: it comes down to 9990
    // on the tenth frame, the first multiple of ten.
    EXPECT_EQ(splatsIn(9), 0);
    EXPECT_EQ(splatsIn(1), 1) << "the tenth frame, drawcount 9990";
    EXPECT_EQ(ctrl.drawcount, 9990);

    FluidSolver::paused_check = true;
    passes.clear();
    ctrl.drawcount = 10;
    ctrl.Process(1.0f / 60);
    for (const std::string& name : Names()) {
        EXPECT_NE(name, FluidShaders::kSplat) << "paused: no random splat";
        EXPECT_NE(name, FluidShaders::kCurl) << "paused: no step";
    }
    EXPECT_EQ(passes.back().shader, FluidShaders::kDisplayBloomShading) << "but the picture is drawn";
    FluidSolver::paused_check = false;

    ctrl.drawcount = 0;
    passes.clear();
    // With no frames left, the previous picture is handed back without drawing anything.
    EXPECT_EQ(ctrl.Process(1.0f / 60), ctrl.renderTarget);
    EXPECT_TRUE(passes.empty()) << "stopped";
}

TEST_F(FluidLogic, ThePanelMakesOneControllerAndGrantsFramesOnlyToAnExistingOne) {
    auto* panel = tb::SceneObject::Create("Panel")->AddComponent<TestUIClick>();
    panel->shaderBuildinHelper = helper;
    tb::ScopedLogCapture logs;
    panel->Set100Draw();
    EXPECT_FALSE(panel->fluidCtrl) << "nothing to grant frames to, and no crash";
    EXPECT_TRUE(logs.Contains("Set100Draw"));

    // The first click makes the controller with its own 300 x 100 target, whose grid is 256 * 3 =
    // 768 wide.
    panel->On_My_click();
    ASSERT_TRUE(panel->fluidCtrl);
    FluidCtrl* first = panel->fluidCtrl.get();
    panel->On_My_click();
    EXPECT_EQ(panel->fluidCtrl.get(), first) << "only the first click makes one";
    EXPECT_EQ(first->renderTarget->Width(), 300);
    EXPECT_EQ(first->renderTarget->GetFormat(), tb::Texture::Format::RGBA16F);
    EXPECT_EQ(first->simWidth, 768);

    // The controller starts with thousands of frames, so its counter is emptied first. After that
    // only the granted hundred can be processed.
    first->drawcount = 0;
    panel->Set100Draw();
    int processed = 0;
    // Runs past the hundred, so the test also sees the processing stop. A frame counts as
    // processed when it changed the counter.
    for (int i = 0; i < 150; ++i) {
        const int before = first->drawcount;
        engine.Frame();
        processed += first->drawcount != before;
    }
    EXPECT_EQ(processed, 100);

    struct Toggle {
        void (TestUIClick::*click)();
        bool* flag;
    };
    // Each button is clicked twice, so the flag ends where it began and does not disturb the rows
    // after it.
    for (Toggle t : {Toggle{&TestUIClick::Click_Switch_Transparent, &FluidSolver::transparent_enable},
                     Toggle{&TestUIClick::Click_Switch_Colorfull, &FluidSolver::colorful_enable},
                     Toggle{&TestUIClick::Click_Switch_Bloom, &FluidSolver::bloom_enabled},
                     Toggle{&TestUIClick::Click_Switch_Shading, &FluidSolver::shading_enable},
                     Toggle{&TestUIClick::Click_Switch_Paused, &FluidSolver::paused_check},
                     Toggle{&TestUIClick::Click_Switch_AutoHit, &FluidSolver::autohit_enable}}) {
        const bool before = *t.flag;
        (panel->*t.click)();
        EXPECT_NE(*t.flag, before);
        (panel->*t.click)();
    }
    panel->Click_Switch_Color();
    const tb::Color back = FluidSolver::BACK_COLOR;
    EXPECT_EQ(back.a, 1.0f);
    EXPECT_LE(std::max({back.r, back.g, back.b}), 0.15f + 1e-6f) << "a dim colour";
}

class FluidFinger : public FluidLogic {
protected:
    // The splats the controller made during one frame of input, as (dx, dy) of the velocity pass.
    std::vector<tb::Color> Frame(FluidCtrl& ctrl) {
        passes.clear();
        // The engine frame turns the fed events into input state, and CheckInput then reads that
        // state, so the order matters.
        engine.Frame();
        ctrl.CheckInput();
        std::vector<tb::Color> pushes;
        // A splat issues its velocity pass first and its dye pass second, so the even entries are
        // the ones that carry the push.
        for (size_t i = 0; i < passes.size(); i += 2) {
            if (passes[i].shader == FluidShaders::kSplat) pushes.push_back(passes[i].color);
        }
        return pushes;
    }
};

TEST_F(FluidFinger, ANewTouchStartsWithoutAPushAndDragsPushFiveTimesTheMove) {
    FluidCtrl ctrl(tb::RenderTexture::Create(540, 1170, 0), nullptr, helper);
    tb::InputSystem& input = engine.Input();
    input.FeedMouseButton(0, true, {100, 100});
    auto pushes = Frame(ctrl);
    ASSERT_EQ(pushes.size(), 1u) << "a held finger splats every frame";
    EXPECT_EQ(pushes[0].r, 0.0f);
    input.FeedMouseMove({110, 96});
    pushes = Frame(ctrl);
    ASSERT_EQ(pushes.size(), 1u);
    // Five times the move since the last frame: (110 - 100) * 5 = 50 across and (96 - 100) * 5 =
    // -20 up.
    EXPECT_EQ(pushes[0].r, 50.0f);
    EXPECT_EQ(pushes[0].g, -20.0f);
    input.FeedMouseButton(0, false, {110, 96});
    // The frame of the release itself is not judged; from the one after it there must be no splat.
    Frame(ctrl);
    EXPECT_TRUE(Frame(ctrl).empty()) << "released";

    // Far away from where the last touch ended: the first frame still has no push.
    input.FeedMouseMove({400, 900});
    // The last touch ended at (110, 96). Measured from there, this press would push by thousands,
    // so the remembered position has to start afresh with each touch.
    input.FeedMouseButton(0, true, {400, 900});
    pushes = Frame(ctrl);
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].r, 0.0f);
    EXPECT_EQ(pushes[0].g, 0.0f);
}

TEST_F(FluidFinger, TouchesOutsideTheTargetsPixelsDoNotSplat) {
    // The target is smaller than the 540 x 1170 screen, so a press can be on the screen and still
    // outside the pixels the fluid covers.
    FluidCtrl ctrl(tb::RenderTexture::Create(300, 100, 0), nullptr, helper);
    tb::InputSystem& input = engine.Input();
    input.FeedMouseButton(0, true, {400, 50});
    EXPECT_TRUE(Frame(ctrl).empty()) << "x beyond 300";
    // The button is still down, so a touch that began outside starts to paint as soon as it moves
    // in.
    input.FeedMouseMove({150, 50});
    EXPECT_EQ(Frame(ctrl).size(), 1u);
    input.FeedMouseMove({150, 100});
    EXPECT_TRUE(Frame(ctrl).empty()) << "the edge itself is outside";
}

TEST_F(FluidFinger, KeysFlipTheSwitchesAndRSplatsEvenWhenPaused) {
    FluidCtrl ctrl(tb::RenderTexture::Create(64, 64, 0), nullptr, helper);
    tb::InputSystem& input = engine.Input();
    // Every key gets a frame down and a frame up, so each counts as one fresh press and flips its
    // switch once. P leaves the fluid paused for the burst below.
    for (tb::KeyCode key : {tb::KeyCode::P, tb::KeyCode::C, tb::KeyCode::B, tb::KeyCode::S}) {
        input.FeedKey(key, true);
        Frame(ctrl);
        input.FeedKey(key, false);
        Frame(ctrl);
    }
    EXPECT_TRUE(FluidSolver::paused_check);
    EXPECT_FALSE(FluidSolver::colorful_enable);
    EXPECT_FALSE(FluidSolver::bloom_enabled);
    EXPECT_FALSE(FluidSolver::shading_enable);
    input.FeedKey(tb::KeyCode::R, true);
    const size_t burst = Frame(ctrl).size();
    EXPECT_GE(burst, 20u);
    EXPECT_LT(burst, 40u);
}

TEST_F(FluidLogic, TheSceneBuildsACameraFluidOverTheScreen) {
    engine.Scenes().Register(-1, "GameAdd_Fluid", BuildScene);
    engine.Scenes().LoadScene("GameAdd_Fluid");
    engine.RunFrames(3);
    auto* fluid = tb::FindObjectOfType<FluidBehaviourScript>();
    ASSERT_NE(fluid, nullptr);
    EXPECT_TRUE(fluid->IsReady());
    // The screen has the phone's aspect, so the sizes are the same as on 1080 x 2340: 256 for the
    // grid's width and 1109 for the dye's height.
    EXPECT_EQ(fluid->simWidth, 256);
    EXPECT_EQ(fluid->dyeHeight, 1109);
    EXPECT_EQ(fluid->screen_w, 540);
    EXPECT_EQ(fluid->frameid, 2);
    EXPECT_EQ(tb::Application::TargetFrameRate(), 60);
    ASSERT_NE(fluid->CameraImage(), nullptr);
    EXPECT_EQ(fluid->CameraImage()->Width(), 540);
    EXPECT_NE(tb::FindObject("Canvas/FluidPanel/ButtonMenu"), nullptr);
}

// The toy as played: a press that begins on its menu button or a row of its card works that
// control and paints nothing, even dragged out over the fluid; a press on the fluid paints.
class FluidUiPress : public testing::Test {
protected:
    toykit::ToySceneHarness toy{{.managers = false}};
    int splats = 0;

    void SetUp() override {
        // The row test below expects its press to turn bloom off, so it must start on. The other
        // two switches keep the splat count down to what the finger does.
        FluidSolver::bloom_enabled = true;
        FluidSolver::paused_check = false;
        FluidSolver::autohit_enable = false;
        toy.Load("GameAdd_Fluid", BuildScene);
        // Installed after the scene has loaded, so only passes from the presses are counted. Every
        // splat adds two.
        FluidProgram::SetPassObserver([this](const FluidProgram& p, const tb::RenderTexture*) {
            splats += p.shader && p.shader->Name() == FluidShaders::kSplat;
        });
    }
    void TearDown() override { FluidProgram::SetPassObserver({}); }

    // World centre of a control, or (0, 0) when the path finds nothing. The cast is unchecked, so
    // the path must name a UI object, whose transform is a RectTransform.
    tb::Vector2 CentreOf(const std::string& path) {
        const tb::SceneObject* o = tb::FindObject(path);
        if (!o) return {};
        const tb::Rect r = static_cast<const tb::RectTransform&>(o->GetTransform()).WorldRect();
        return r.Center();
    }
};

TEST_F(FluidUiPress, APressThatBeginsOverTheToysControlsPaintsNothing) {
    // Clear of the menu button and of the card it folds out.
    const tb::Vector2 fluid(120.0f, 850.0f);
    const tb::Vector2 menu = CentreOf("Canvas/FluidPanel/ButtonMenu");
    toy.PressAt(menu);
    // Confirms that the press really lands on the interface; otherwise a splat count of zero would
    // prove nothing about the button.
    ASSERT_TRUE(tb::Input::IsPointerOverUI());
    toy.Step(3);
    toy.Release();
    const tb::SceneObject* card = tb::FindObject("Canvas/FluidPanel/Card");
    ASSERT_TRUE(card && card->ActiveSelf()) << "the tap opened the card";
    EXPECT_EQ(splats, 0);

    toy.PressAt(CentreOf("Canvas/FluidPanel/Card/Rows/ButtonBloom"));
    toy.Step(3);
    toy.Release();
    EXPECT_FALSE(FluidSolver::bloom_enabled) << "the row took the press";
    EXPECT_EQ(splats, 0);

    // Begun on the button and dragged out over the fluid: still the button's.
    toy.PressAt(menu);
    // What counts is where the press began, not where the pointer is now, so the drag must stay
    // silent although it ends on the same spot that paints below.
    toy.DragTo(fluid);
    toy.Step(3);
    toy.Release();
    EXPECT_EQ(splats, 0);

    toy.PressAt(fluid);
    toy.Step(3);
    toy.Release();
    // The finger is down for the frame of the press and the three steps after it, four in all,
    // with two passes each.
    EXPECT_EQ(splats, 2 * 4) << "dye and velocity, every frame the finger is down";
    // The switch outlives the scene, and the row press above turned it off.
    FluidSolver::bloom_enabled = true;
}

// Counts banner requests; everything else completes at once.
struct BannerAds final : IAds {
    explicit BannerAds(int* shown) : shown(shown) {}
    // Borrowed from the test, so the counter has to live as long as this backend is used.
    int* shown;
    void Init(std::function<void()> action) override { action(); }
    void Show_Interstitial(std::function<void()> done) override { done(); }
    void Show_Banner_OnGame() override { ++*shown; }
    void OnShowAppOpenAds(std::function<void()> action) override { action(); }
    // Rewards take the failure path at once, so no reward is ever granted.
    void Show_Reward(std::function<void()>, std::function<void()> fail) override { fail(); }
    void Hide_Banner_OnGame() override {}
    void LoadRewardedAd() override {}
    bool IsInterReady() override { return false; }
    bool IsRewardReady() override { return false; }
    bool IsAppOpenAdsReady() override { return false; }
};

class FluidBanner : public CoreTest {
protected:
    // The factory holds a reference to a local of the test body, so it must be gone before another
    // test can ask for a backend.
    ~FluidBanner() override { AdsControl::SetBackendFactory({}); }
    void LoadToy() {
        tb::RenderSystem::Install(*engine, tb::RenderSystem::Backend::Null);
        engine->Scenes().Register(-1, "GameAdd_Fluid", BuildScene);
        engine->Scenes().LoadScene("GameAdd_Fluid");
        engine->RunFrames(4);
    }
};

TEST_F(FluidBanner, TheToyAsksForTheBannerOnItsFirstFrame) {
    int shown = 0;
    // The factory has to be in place before ads->Init below, so that AdsControl gets this backend.
    AdsControl::SetBackendFactory([&shown] { return std::make_unique<BannerAds>(&shown); });
    MakeManagers();
    tb::SceneObject* boot = tb::SceneObject::Create("Boot");
    auto* ads = tb::SceneObject::Create("AdsControl", &boot->GetTransform())->AddComponent<AdsControl>();
    // Loading the toy's scene would otherwise destroy the boot object, and the AdsControl child
    // with it, before the toy could ask for its banner.
    tb::Scenes::DontDestroyOnLoad(boot);
    model->CreateData();
    ads->Init([] {});
    LoadToy();
    // Four frames have run by now, so exactly one request also means that the toy does not ask
    // again on each frame.
    EXPECT_EQ(shown, 1);
}

TEST_F(FluidBanner, RunAloneTheToyStartsWithoutComplaints) {
    // Capturing starts before the load, so complaints made while the scene is being built are
    // caught as well.
    tb::ScopedLogCapture logs;
    LoadToy();
    EXPECT_FALSE(logs.Contains("== null.")) << "no manager is required";
    EXPECT_NE(tb::FindObjectOfType<FluidBehaviourScript>(), nullptr);
}

}  // namespace
}  // namespace GameAdd_Fluid
