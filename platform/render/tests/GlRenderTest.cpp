/*
 * Draws small scenes through the GL device in a 128x128 headless window and checks the pixels that
 * come back. SetUp builds the engine, then the window with its context, then the render system,
 * which needs both. A test places a camera and objects, runs frames, and compares colours at
 * projected world points, with margins for shading and rounding. Where pixels cannot tell, tests
 * read counters and logs instead: draw calls, bytes uploaded, linked programs, error lines.
 * TearDown clears the active target before the engine goes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <span>

#include "platform/base/ScopedLogCapture.h"
#include "platform/base/testing/TempDir.h"
#include "platform/engine/Application.h"
#include "platform/engine/AutomationHost.h"
#include "platform/engine/Engine.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/GlDevice.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintableTexture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/window/WindowSubsystem.h"

namespace tb {
namespace {

// A real OpenGL ES context on the software rasteriser, made the way the game makes it headless.
class GlRender : public testing::Test {
protected:
    // Used for both the screen and the window, so a screen coordinate is also a framebuffer pixel.
    static constexpr int kSize = 128;
    std::unique_ptr<Engine> engine;
    RenderSystem* render = nullptr;

    void SetUp() override {
        // SDL picks its video driver from this variable, so a value left in the environment could
        // override the headless choice.
        unsetenv("SDL_VIDEODRIVER");
        EngineOptions eo;
        eo.screenWidth = eo.screenHeight = kSize;
        engine = std::make_unique<Engine>(eo);
        WindowOptions wo;
        wo.headless = true;
        wo.width = wo.height = kSize;
        auto& window = engine->AddSubsystem(std::make_unique<WindowSubsystem>(*engine, wo));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // context.
        ASSERT_TRUE(window.HasGlContext()) << "no offscreen GL context";
        render =
            &RenderSystem::Install(*engine, RenderSystem::Backend::Gl, [&window] { window.SwapBuffers(); });
        ASSERT_FALSE(render->IsNull());
        // These settings are static and outlive a test, so each test starts from the same grey
        // ambient light and no fog, which would shift the colours.
        RenderSettings::ambient = Color(0.3f, 0.3f, 0.3f);
        RenderSettings::groundAmbient = Color(0.3f, 0.3f, 0.3f);
        RenderSettings::fog = false;
    }
    void TearDown() override {
        // Some tests leave a render texture active; without this, the next test's Pixel would read
        // that target instead of the screen.
        RenderTexture::SetActive(nullptr);
        engine.reset();
    }

    // An unturned camera looks along +Z, so one at negative z faces the origin. With a 60 degree
    // field of view, half the visible height at distance 5 is 5 × tan 30°, about 2.9 units.
    Camera* MakeCamera(Vector3 at, Color background = Color::black()) {
        auto* cam = SceneObject::Create("Cam")->AddComponent<Camera>();
        cam->GetTransform().SetPosition(at);
        cam->SetBackgroundColor(background);
        cam->SetFieldOfView(60);
        return cam;
    }
    // Mesh and material are shared, not copied per object, so several solids can use the same
    // pair, as the instancing test needs.
    static SceneObject* Solid(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat, Vector3 at,
                              int layer = 0) {
        SceneObject* o = SceneObject::Create("Solid");
        o->SetLayer(layer);
        o->GetTransform().SetPosition(at);
        o->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        o->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(mat));
        return o;
    }
    static std::shared_ptr<Material> Colored(const char* shader, Color c) {
        auto m = Material::Create(shader);
        m->SetColor("_Color", c);
        return m;
    }
    // The screen's pixel after the last frame (bottom-left origin).
    Color Pixel(int x, int y) {
        auto t = Texture2D::Create(1, 1);
        // ReadPixels takes the active render target, so this is the screen only while no render
        // texture is active.
        t->ReadPixels(Rect(static_cast<float>(x), static_cast<float>(y), 1, 1), 0, 0);
        return t->GetPixel(0, 0);
    }
    // Reads whatever is frontmost at the point's projection, so callers pass points on or just in
    // front of the surface they mean. The centre of the view maps to pixel (64, 64).
    Color PixelAt(Camera& cam, Vector3 world) {
        const Vector3 s = cam.WorldToScreenPoint(world);
        return Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
};

TEST_F(GlRender, LitSceneWithSpriteParticlesAndAPicturePass) {
    Camera* cam = MakeCamera({0, 0, -6});
    // Light from the right: the right side of the sphere is lit, the left only by ambient.
    SceneObject* sun = SceneObject::Create("Sun");
    // The rotation gives the direction the light travels: towards -X and slightly away from the
    // camera, so it strikes the sphere's right side and part of its front.
    sun->GetTransform().SetRotation(Quaternion::LookRotation(Vector3(-1, 0, 0.3f)));
    sun->AddComponent<Light>()->SetIntensity(1.0f);
    auto lit = Colored("Standard", Color(0.9f, 0.15f, 0.1f));
    lit->SetColor("_RimColor", Color(1, 1, 1, 0));
    Solid(ProceduralMesh::UvSphere(1.0f, 48, 24), lit, {0, 0, 0});

    // A green sprite at the top left.
    auto green = Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) green->SetPixel(x, y, Color(0.1f, 0.9f, 0.2f));
    }
    green->Apply();
    SceneObject* spriteObj = SceneObject::Create("Sprite");
    spriteObj->GetTransform().SetPosition({-2.0f, 1.8f, 0});
    spriteObj->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(green, 4.0f));

    // Still blue particles at the bottom right.
    ParticleSystem* ps = nullptr;
    {
        BuildScope scope;
        SceneObject* p = SceneObject::Create("Particles");
        p->GetTransform().SetPosition({2.0f, -1.8f, 0});
        ps = p->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        ps->startSpeed = 0.0f;
        ps->startSize = 0.9f;
        ps->startLifetime = 100.0f;
        ps->startColor = Color(0.1f, 0.3f, 1.0f);
        ps->shape = ParticleSystem::Shape::Box;
        ps->shapeBoxSize = Vector3::zero();
        ps->randomSeed = 3;
    }
    // With a zero rate these six are the only particles. Zero speed and a zero-sized box keep them
    // stacked on the emitter, where the check reads.
    ps->Emit(6);

    // A second camera films a yellow quad (on its own layer) into a texture shown at the bottom left.
    const int filmed = 7, shown = 8;
    auto picture = RenderTexture::Create(32, 32, 24);
    Camera* filmCam = MakeCamera({0, 50, -3}, Color(0, 0, 1));
    filmCam->SetTargetTexture(picture);
    filmCam->SetDepth(-1);
    // Layer 7 becomes bit 7 of the mask. The main camera gets the complement below, so the quad
    // reaches the screen only by way of the picture.
    filmCam->SetCullingMask(1u << filmed);
    filmCam->SetOrthographic(true);
    // A size of 0.5 shows one unit of height, so the 4x4 box fills the picture and hides the blue
    // background. Blue on the board would mean the quad was not filmed.
    filmCam->SetOrthographicSize(0.5f);
    SceneObject* subject =
        Solid(ProceduralMesh::Box({4, 4, 0.1f}), Colored("Unlit", Color(1, 0.9f, 0)), {0, 50, 0}, filmed);
    (void)subject;
    auto pictureMat = Material::Create("Unlit");
    pictureMat->SetTexture("_MainTex", picture);
    SceneObject* board =
        Solid(ProceduralMesh::Box({1.2f, 1.2f, 0.05f}), pictureMat, {-2.0f, -1.8f, 0}, shown);
    cam->SetCullingMask(~(1u << filmed));

    engine->RunFrames(2);
    // Two cameras over two frames still give 2, so the count covers a single frame.
    EXPECT_EQ(render->Stats().camerasRendered, 2);

    // The sphere has radius 1, so z = -1 is the point nearest the camera.
    const Color centre = PixelAt(*cam, {0, 0, -1});
    EXPECT_GT(centre.r, 0.45f);
    EXPECT_LT(centre.g, 0.3f);
    // The two points mirror each other just inside the sphere's surface (0.8² + 0.5² = 0.89), so
    // only the lighting can tell them apart.
    const Color right = PixelAt(*cam, {0.8f, 0, -0.5f});
    const Color left = PixelAt(*cam, {-0.8f, 0, -0.5f});
    EXPECT_GT(right.r, left.r + 0.15f) << "the side facing the light is brighter";
    EXPECT_GT(left.r, 0.05f) << "ambient light reaches the dark side";

    const Color s = PixelAt(*cam, spriteObj->GetTransform().Position());
    EXPECT_GT(s.g, 0.7f);
    EXPECT_LT(s.r, 0.3f);

    const Color p = PixelAt(*cam, {2.0f, -1.8f, 0});
    EXPECT_GT(p.b, 0.6f);
    EXPECT_LT(p.r, 0.35f);

    // The board is 0.05 thick, so its front face is at -0.025; -0.03 lies just ahead of it.
    const Color pic = PixelAt(*cam, board->GetTransform().Position() + Vector3(0, 0, -0.03f));
    EXPECT_GT(pic.r, 0.8f);
    EXPECT_GT(pic.g, 0.7f);
    EXPECT_LT(pic.b, 0.2f);

    // The top middle of the view holds no object and must show the black background.
    const Color background = Pixel(kSize / 2, kSize - 2);
    EXPECT_LT(background.r + background.g + background.b, 0.05f);
}

TEST_F(GlRender, BlitRunsTheMaterialOverTheTarget) {
    Shader::RegisterBlit("Test/Invert", R"(
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _Gain;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_uv);
    // The texel size proves it was set: 1/4 for a 4-pixel-wide source.
    fragColor = vec4((1.0 - c.rgb) * _Gain, _MainTex_TexelSize.x * 4.0);
}
)");
    // One flat colour, so the result does not depend on how the 4x4 source is filtered onto the
    // 8x8 target.
    auto src = Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) src->SetPixel(x, y, Color(0.2f, 0.4f, 0.6f));
    }
    src->Apply();
    auto mat = Material::Create("Test/Invert");
    mat->SetFloat("_Gain", 1.0f);
    auto dst = RenderTexture::Create(8, 8, 0);
    Graphics::Blit(src.get(), dst.get(), mat.get());
    // Makes ReadPixels take its pixels from the blit's target rather than the screen.
    RenderTexture::SetActive(dst);
    auto read = Texture2D::Create(8, 8);
    read->ReadPixels(Rect(0, 0, 8, 8), 0, 0);
    const Color c = read->GetPixel(5, 3);
    // Each channel is one minus the source: 0.2, 0.4, 0.6 become 0.8, 0.6, 0.4. Alpha is 1/4 × 4 =
    // 1.
    EXPECT_NEAR(c.r, 0.8f, 0.02f);
    EXPECT_NEAR(c.g, 0.6f, 0.02f);
    EXPECT_NEAR(c.b, 0.4f, 0.02f);
    EXPECT_NEAR(c.a, 1.0f, 0.02f);

    // Additive blending from the integer properties: a second pass adds on top.
    mat->SetFloat("_Gain", 0.25f);
    mat->SetInt("_SrcBlend", static_cast<int>(BlendFactor::One));
    mat->SetInt("_DstBlend", static_cast<int>(BlendFactor::One));
    // The target keeps the first pass, so red is 0.8 + 0.25 × 0.8 = 1.0 and blue is 0.4 + 0.25 ×
    // 0.4 = 0.5.
    Graphics::Blit(src.get(), dst.get(), mat.get());
    read->ReadPixels(Rect(0, 0, 8, 8), 0, 0);
    EXPECT_NEAR(read->GetPixel(1, 1).r, 1.0f, 0.02f);
    EXPECT_NEAR(read->GetPixel(1, 1).b, 0.5f, 0.02f);
}

TEST_F(GlRender, HalfFloatTargetsHoldValuesOutsideZeroToOne) {
    Shader::RegisterBlit("Test/Wide", R"(
in vec2 v_uv;
out vec4 fragColor;
void main() { fragColor = vec4(2.5, -1.25, v_uv.x, 0.75); }
)");
    auto mat = Material::Create("Test/Wide");
    for (Texture::Format format : {Texture::Format::RGBA16F, Texture::Format::RG16F, Texture::Format::R16F}) {
        auto rt = RenderTexture::Create(16, 4, 0, format);
        // The shader samples no texture, so the blit needs no source.
        Graphics::Blit(nullptr, rt.get(), mat.get());
        RenderTexture::SetActive(rt);
        // Read back as floats, because an 8-bit texture would clamp 2.5 to 1 and -1.25 to 0.
        auto read = Texture2D::Create(16, 4, Texture::Format::RGBA32F);
        read->ReadPixels(Rect(0, 0, 16, 4), 0, 0);
        const Color c = read->GetPixel(12, 1);
        EXPECT_NEAR(c.r, 2.5f, 1e-3f) << static_cast<int>(format);
        // Only the channels a format stores are compared: red for each, green for two of them,
        // blue and alpha for RGBA16F.
        if (format != Texture::Format::R16F) {
            EXPECT_NEAR(c.g, -1.25f, 1e-3f);
        }
        if (format == Texture::Format::RGBA16F) {
            // The value written is the uv at the pixel's centre: (12 + 0.5) / 16 = 0.78125.
            EXPECT_NEAR(c.b, 12.5f / 16.0f, 1e-2f);
            EXPECT_NEAR(c.a, 0.75f, 1e-3f);
        }
    }
}

// A toy's own unlit shader gets its mesh placed and its uv from the stock vertex stage.
TEST_F(GlRender, TheMeshUvVertexStagePlacesTheMeshAndHandsOnItsUv) {
    Camera* cam = MakeCamera({0, 0, -5}, Color(0.0f, 0.0f, 1.0f));
    Shader::Options options;
    // With culling off, the test does not depend on which side of the turned plane faces the
    // camera.
    options.state.cull = CullMode::Off;
    Shader::Register("Test/Uv", Shader::MeshUvVertexSource(), R"(
in vec2 v_uv;
out vec4 fragColor;
void main() {
    fragColor = vec4(v_uv, 0.0, 1.0);
}
)",
                     options);
    SceneObject* quad = Solid(ProceduralMesh::Plane(2, 2), Material::Create("Test/Uv"), {1, 0, 0});
    // The plane is made lying flat; this turn stands it upright in front of the camera.
    quad->GetTransform().SetEulerAngles({-90, 0, 0});
    engine->RunFrames(1);
    EXPECT_FALSE(Shader::Find("Test/Uv")->Failed());
    // The quad spans x 0 to 2 and y -1 to 1. The two points are 1.6 units apart on each axis, so u
    // and v each differ by about 0.8, well over the 0.6 asked for below.
    const Color a = PixelAt(*cam, {0.2f, -0.8f, 0}), b = PixelAt(*cam, {1.8f, 0.8f, 0});
    // The shader writes zero blue and the background is full blue, so the blue channel tells quad
    // from background.
    EXPECT_LT(a.b, 0.02f) << "the quad covers its own place";
    EXPECT_LT(b.b, 0.02f);
    // Compared without sign: the test does not fix which way u and v run.
    EXPECT_GT(std::abs(a.r - b.r), 0.6f) << "u runs across it";
    EXPECT_GT(std::abs(a.g - b.g), 0.6f) << "v runs along it";
    EXPECT_GT(PixelAt(*cam, {-1.5f, 0, 0}).b, 0.98f) << "and nothing beside it";
}

TEST_F(GlRender, BrokenAndMissingShadersLogOnceAndDrawNothing) {
    ScopedLogCapture logs;
    Camera* cam = MakeCamera({0, 0, -5}, Color(0.2f, 0.2f, 0.2f));
    // Only the fragment source is malformed, so the logged message must name the fragment stage.
    Shader::Register("Test/Broken", "void main() { gl_Position = vec4(0.0); }",
                     "void main() { this is not glsl; }");
    Solid(ProceduralMesh::Box({3, 3, 3}), Material::Create("Test/Broken"), {0, 0, 0});
    Solid(ProceduralMesh::Box({3, 3, 3}), Material::Create("Test/NotRegistered"), {0, 0, 0});
    auto bad = ProceduralMesh::Box({3, 3, 3});
    bad->SetName("BadIndices");
    // Index 1000 lies far beyond the box's vertices, so drawing it would read outside the vertex
    // buffer.
    bad->EditTriangles()[4] = 1000;
    Solid(bad, Colored("Unlit", Color::white()), {0, 0, 0});
    // Three frames try the same broken objects, yet each error below is counted once.
    engine->RunFrames(3);
    EXPECT_EQ(logs.Count(LogLevel::Error, "BadIndices"), 1u);
    EXPECT_EQ(logs.Count(LogLevel::Error, "Test/Broken"), 1u);
    EXPECT_TRUE(logs.Contains("fragment:")) << "the info log is included";
    EXPECT_EQ(logs.Count(LogLevel::Error, "Test/NotRegistered"), 1u);
    EXPECT_TRUE(Shader::Find("Test/Broken")->Failed());
    // None of the three boxes may reach the device, whether its shader or its indices are at
    // fault.
    EXPECT_EQ(render->Stats().drawCalls, 0);
    const Color c = PixelAt(*cam, {0, 0, 0});
    EXPECT_NEAR(c.r, 0.2f, 0.02f) << "only the clear colour";
}

TEST_F(GlRender, OverlaysDrawAfterCamerasWithClipAndGlyphAtlasAlpha) {
    MakeCamera({0, 0, -5}, Color(0, 0, 0));
    auto atlas = Texture2D::Create(2, 2, Texture::Format::R8);
    // One byte per pixel of the 2x2 R8 atlas. 128 / 255 is about 0.5, and used as alpha it leaves
    // half-strength red over the black background.
    const uint8_t coverage[4] = {128, 128, 128, 128};
    atlas->SetPixelData(coverage);
    atlas->Apply();
    // The pass captures the local atlas by reference, so frames may run only while this test body
    // is active.
    render->AddOverlayPass(10, [&](DrawList2D& list) {
        list.AddQuad(atlas.get(), {0, 0, 64, 64}, {0, 0, 1, 1}, Color::red());
        // The quad covers pixels 64 to 128 but its clip ends at 80, so (70, 70) is painted while
        // (100, 100), inside the quad, is not.
        list.AddQuad(nullptr, {64, 64, 64, 64}, {0, 0, 1, 1}, Color::white(), Rect(64, 64, 16, 16));
    });
    engine->RunFrames(1);
    const Color glyph = Pixel(10, 10);
    EXPECT_NEAR(glyph.r, 0.5f, 0.03f);
    EXPECT_LT(glyph.g, 0.02f);
    EXPECT_GT(Pixel(70, 70).g, 0.95f);
    EXPECT_LT(Pixel(100, 100).g, 0.05f) << "outside the clip";
}

TEST_F(GlRender, ChangedMeshArraysAreUploadedAgain) {
    Camera* cam = MakeCamera({0, 0, -5});
    auto mesh = ProceduralMesh::Box({3, 3, 3});
    // The colour array needs one entry per vertex, hence the size taken from the mesh.
    mesh->SetColors(std::vector<Color>(mesh->Vertices().size(), Color::red()));
    Solid(mesh, Material::Create("Unlit"), {0, 0, 0});
    engine->RunFrames(1);
    EXPECT_GT(PixelAt(*cam, {0, 0, 0}).r, 0.9f);
    // No apply call follows: changing the array obtained from EditColors must be enough for the
    // next frame to upload it.
    for (Color& c : mesh->EditColors()) c = Color::green();
    engine->RunFrames(1);
    const Color c = PixelAt(*cam, {0, 0, 0});
    EXPECT_LT(c.r, 0.1f);
    EXPECT_GT(c.g, 0.9f);
}

TEST_F(GlRender, RunsOfOneMeshAndMaterialDrawAsOneInstancedCall) {
    Camera* cam = MakeCamera({0, 0, -10});
    auto mesh = ProceduralMesh::Box({0.8f, 0.8f, 0.8f});
    auto mat = Colored("Unlit", Color(0.2f, 0.9f, 0.3f));
    const Vector3 spots[] = {{-2, -2, 0}, {2, -2, 0}, {-2, 2, 0}, {2, 2, 0}};
    // The same mesh and material pointers are passed each time, which is what lets the four boxes
    // form one run.
    for (const Vector3& p : spots) Solid(mesh, mat, p);
    // A mirrored copy flips its winding, so it cannot share the call.
    Solid(mesh, mat, {0, 0, 0})->GetTransform().SetLocalScale({-1, 1, 1});
    engine->RunFrames(1);
    // One call for the four plain boxes and one for the mirrored box.
    EXPECT_EQ(render->Stats().drawCalls, 2);
    // A box has 6 faces of 2 triangles, and each instance counts: 5 boxes make 60 triangles out of
    // two calls.
    EXPECT_EQ(render->Stats().triangles, 5 * 12);
    for (const Vector3& p : spots) EXPECT_GT(PixelAt(*cam, p).g, 0.85f);
    // Drawn with the winding of the other boxes, the mirrored one would have its front faces
    // culled.
    EXPECT_GT(PixelAt(*cam, {0, 0, 0}).g, 0.85f) << "the mirrored cube shows its front faces";
}

// Two coplanar quads show whichever is drawn last (the depth test passes equal depths), so the
// order of opaque draws must not follow where their materials happen to live in memory, which
// depends on everything the heap held before.
TEST_F(GlRender, CoplanarFacesDrawInTheOrderTheirMaterialsWereMadeWhereverTheyLive) {
    Camera* cam = MakeCamera({0, 10, 0});
    // Looks straight down, since the planes lie flat in XZ.
    cam->GetTransform().SetEulerAngles({90, 0, 0});
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(3);
    // Four materials in one block, so their addresses are known; the process keeps the block.
    alignas(Material) static std::byte slots[4][sizeof(Material)];
    auto at = [](int slot, Color c) {
        // Placement new builds the material at a chosen slot, which fixes its address relative to
        // the others.
        auto* m = new (slots[slot]) Material(Shader::Find("Unlit"));
        m->SetColor("_Color", c);
        // The storage is static, so the deleter runs only the destructor; an ordinary delete would
        // hand the heap memory it never gave out.
        return std::shared_ptr<Material>(m, [](Material* dead) { dead->~Material(); });
    };
    auto quad = ProceduralMesh::Plane(1.5f, 1.5f);
    // Red is made first on both sides; on the left it also lives first, on the right last.
    const std::shared_ptr<Material> leftRed = at(0, Color::red());
    const std::shared_ptr<Material> leftGreen = at(1, Color::green());
    // Red takes slot 3 and green slot 2, so creation order and address order disagree on this
    // side.
    const std::shared_ptr<Material> rightRed = at(3, Color::red());
    const std::shared_ptr<Material> rightGreen = at(2, Color::green());
    Solid(quad, leftRed, {-1, 0, 0});
    Solid(quad, leftGreen, {-1, 0, 0});
    Solid(quad, rightRed, {1, 0, 0});
    Solid(quad, rightGreen, {1, 0, 0});
    engine->RunFrames(1);
    const Color left = PixelAt(*cam, {-1, 0, 0});
    const Color right = PixelAt(*cam, {1, 0, 0});
    EXPECT_GT(left.g, 0.9f) << "the material made last is drawn last";
    EXPECT_LT(left.r, 0.1f);
    // Sorting by address would draw slot 2 before slot 3 and leave red on top here, while the left
    // side would still pass.
    EXPECT_GT(right.g, 0.9f) << "the same order with the addresses the other way round";
    EXPECT_LT(right.r, 0.1f);
}

TEST_F(GlRender, ALightWithShadowsDarkensWhatACasterHides) {
    Camera* cam = MakeCamera({0, 10, 0});
    cam->GetTransform().SetEulerAngles({90, 0, 0});
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(3);
    SceneObject* sun = SceneObject::Create("Sun");
    // Light falls at 45 degrees towards +X, so the box at height 1.2 throws its shadow about 1.2
    // units to the right along the floor.
    sun->GetTransform().SetRotation(Quaternion::LookRotation(Vector3(1, -1, 0)));
    auto* light = sun->AddComponent<Light>();
    light->SetShadows(true);
    light->SetShadowStrength(1.0f);
    auto floorMat = Colored("Standard", Color(0.8f, 0.8f, 0.8f));
    floorMat->SetColor("_RimColor", Color(1, 1, 1, 0));
    // Without a highlight the floor's brightness is even, so lit points in different places can be
    // compared.
    floorMat->SetFloat("_Specular", 0.0f);
    // The floor receives the shadow but casts none, which keeps it out of the shadow map and the
    // draw count at three.
    Solid(ProceduralMesh::Plane(8, 8), floorMat, {0, 0, 0})
        ->GetComponent<MeshRenderer>()
        ->SetCastShadows(false);
    Solid(ProceduralMesh::Box({0.6f, 0.6f, 0.6f}), Colored("Standard", Color::red()), {0, 1.2f, 0});
    engine->RunFrames(1);
    EXPECT_EQ(render->Stats().drawCalls, 3) << "floor, box, and the box again into the shadow map";
    // The middle of the shadow; the next point is on the far side of the box, in full light.
    const Color shaded = PixelAt(*cam, {1.2f, 0, 0});
    const Color lit = PixelAt(*cam, {-1.5f, 0, 0});
    EXPECT_GT(lit.r, shaded.r + 0.2f) << "lit " << lit.r << " shaded " << shaded.r;
    EXPECT_GT(shaded.r, 0.1f) << "ambient light still reaches the shadow";
    // As far right as the shadow but 1.5 units along Z, well past the box's half width of 0.3.
    const Color beside = PixelAt(*cam, {1.2f, 0, 1.5f});
    EXPECT_NEAR(beside.r, lit.r, 0.05f) << "no shadow beside the caster's path";
}

TEST_F(GlRender, ScreenshotWritesTheFrameTopRowFirst) {
    MakeCamera({0, 0, -5}, Color(0, 0, 1));
    render->AddOverlayPass(0, [](DrawList2D& list) {
        // Overlay coordinates start at the bottom left, so the band from y = 112 to 128 is the top
        // of the screen.
        list.AddQuad(nullptr, {0, kSize - 16.0f, static_cast<float>(kSize), 16}, {0, 0, 1, 1}, Color::red());
    });
    engine->RunFrames(1);
    const test::TempDir dir("render");
    ASSERT_FALSE(dir.Path().empty());
    const std::string path = (dir / "shot.png").string();
    std::string error;
    ASSERT_TRUE(engine->Automator().Screenshot(path, error)) << error;
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator stop the line from being parsed as a
    // function declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // LoadImage turns the file's top row into the highest y, so the band returns at the top only
    // if the file was written top row first.
    auto image = Texture2D::LoadImage(bytes);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), kSize);
    // Row 124 lies in the red band (112 to 127); row 4 below shows the camera's blue background.
    EXPECT_GT(image->GetPixel(5, kSize - 4).r, 0.9f) << "the red band is at the top";
    EXPECT_GT(image->GetPixel(5, 4).b, 0.9f);
    EXPECT_FLOAT_EQ(image->GetPixel(5, 4).a, 1.0f);
}

TEST_F(GlRender, AnAppliedTextureCanGiveUpItsCpuCopyAndWholeImageWritesBringItBack) {
    Camera* cam = MakeCamera({0, 0, -5});
    auto tex = Texture2D::Create(2, 2);
    tex->SetPixels(std::vector<Color>(4, Color::green()));
    // Only marks the copy for release; it is freed when the frame below uploads the texture.
    tex->Apply(true);
    auto mat = Material::Create("Unlit");
    mat->SetTexture("_MainTex", tex);
    Solid(ProceduralMesh::Box({3, 3, 0.1f}), mat, {0, 0, 0});
    engine->RunFrames(1);
    EXPECT_GT(PixelAt(*cam, {0, 0, -0.1f}).g, 0.9f);
    EXPECT_FALSE(tex->IsReadable()) << "the device holds the pixels now";
    {
        ScopedLogCapture logs;
        // Reading a released texture gives transparent black, not the green that the device still
        // shows.
        EXPECT_EQ(tex->GetPixel(0, 0), Color::clear());
        tex->SetPixel(0, 0, Color::red());
        tex->Apply();
        // Log lines are limited to one per method, and three different methods were called.
        EXPECT_EQ(logs.Count(LogLevel::Error, "no longer readable"), 3u)
            << "the read, the write and the Apply";
    }
    engine->RunFrames(1);
    EXPECT_GT(PixelAt(*cam, {0, 0, -0.1f}).g, 0.9f)
        << "an ignored write leaves the uploaded picture as it was";

    // A whole-image write supplies each pixel itself, so it can start again from fresh storage.
    tex->SetPixels(std::vector<Color>(4, Color::red()));
    EXPECT_TRUE(tex->IsReadable());
    // The plain Apply also withdraws the earlier release request, so this upload leaves the copy
    // in place.
    tex->Apply();
    engine->RunFrames(1);
    const Color c = PixelAt(*cam, {0, 0, -0.1f});
    EXPECT_GT(c.r, 0.9f);
    EXPECT_LT(c.g, 0.1f);
    EXPECT_TRUE(tex->IsReadable()) << "a plain Apply keeps the copy";
    EXPECT_EQ(tex->GetPixel(1, 1), Color::red());
}

// A UI bitmap's texture keeps no copy of its own: each upload reads the image where it lives, and
// an image that is gone or has grown is never read (the device keeps the picture it has).
TEST_F(GlRender, ATextureThatBorrowsItsPixelsUploadsThemAndKeepsItsPictureWhenTheyGo) {
    Camera* cam = MakeCamera({0, 0, -5});
    // Four opaque green pixels, as a bitmap holds them (R, G, B, A).
    auto image = std::make_shared<std::vector<uint8_t>>();
    for (int i = 0; i < 4; ++i) image->insert(image->end(), {0, 255, 0, 255});
    // The source holds only a weak reference, so resetting image below really frees the pixels.
    std::weak_ptr<std::vector<uint8_t>> weak = image;
    auto tex = Texture2D::Create(2, 2);
    // Setting the source again marks the texture as changed, so each call makes the next frame
    // attempt an upload.
    auto lend = [&] {
        tex->SetPixelSource([weak]() -> Texture2D::BorrowedPixels {
            auto held = weak.lock();
            if (!held) return {};
            // The locked pointer travels with the span, which keeps the bytes alive while the
            // upload reads them.
            return {held, std::span<const uint8_t>(*held)};
        });
    };
    lend();
    EXPECT_FALSE(tex->IsReadable()) << "no copy beside the image";
    auto mat = Material::Create("Unlit");
    mat->SetTexture("_MainTex", tex);
    Solid(ProceduralMesh::Box({3, 3, 0.1f}), mat, {0, 0, 0});
    engine->RunFrames(1);
    EXPECT_GT(PixelAt(*cam, {0, 0, -0.1f}).g, 0.9f);

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The order matters: the first case uses image, which the second one resets. Growing takes it
    // from 16 bytes to 64, no longer the size of a 2x2 texture, and the added bytes are white.
    const Case cases[] = {
        {"the image grew", [&] { image->resize(4 * 4 * 4, 255); }},
        {"the image is gone", [&] { image.reset(); }},
    };
    for (const Case& c : cases) {
        c.change();
        lend();
        engine->RunFrames(1);
        const Color seen = PixelAt(*cam, {0, 0, -0.1f});
        EXPECT_GT(seen.g, 0.9f) << c.what;
        // Red would rise if the white bytes were drawn, so low red together with high green means
        // the old picture is still there.
        EXPECT_LT(seen.r, 0.1f) << c.what;
    }

    tex->SetPixels(std::vector<Color>(4, Color::red()));
    EXPECT_TRUE(tex->IsReadable()) << "a whole-image write takes the pixels back";
    tex->Apply();
    engine->RunFrames(1);
    EXPECT_GT(PixelAt(*cam, {0, 0, -0.1f}).r, 0.9f);
}

// A stamp sends its rectangle (glTexSubImage2D into the storage the first upload made), not the
// texture: a change made without marking it stays off the screen until something sends it.
TEST_F(GlRender, APaintedTextureSendsOnlyWhatWasPainted) {
    Camera* cam = MakeCamera({0, 0, -5});
    PaintableTexture paint(256, 256, Color::white());
    auto mat = Material::Create("Unlit");
    mat->SetTexture("_MainTex", paint.GetTexture());
    Solid(ProceduralMesh::Box({3, 3, 0.1f}), mat, {0, 0, 0});
    engine->RunFrames(1);
    const uint64_t first = render->Device().TextureBytesUploaded();
    // A lower bound, because the first frame may upload other textures as well. Later checks use
    // only the difference from this figure.
    EXPECT_GE(first, 256u * 256u * 4u);

    Brush brush;
    brush.radius = 12;
    brush.hardness = 1;
    brush.color = Color::red();
    // Stamp returns the rectangle it touched and marks it for upload.
    const RectInt stamp = paint.Stamp({0.5f, 0.5f}, brush);
    // Behind the painter's back: changed but never marked.
    paint.GetTexture()->SetPixel(20, 20, Color::blue());
    // Blue goes into texels 10 to 39 on both axes, far from the stamp of radius 12 around texel
    // 128, and only in the CPU copy.
    for (int y = 10; y < 40; ++y) {
        for (int x = 10; x < 40; ++x) paint.GetTexture()->SetPixel(x, y, Color::blue());
    }
    engine->RunFrames(1);
    // Four bytes for each pixel of the stamp's rectangle, and nothing for the unmarked blue block.
    EXPECT_EQ(render->Device().TextureBytesUploaded() - first, static_cast<uint64_t>(stamp.Area()) * 4);
    const Color middle = PixelAt(*cam, {0, 0, -0.1f});
    EXPECT_GT(middle.r, 0.9f);
    EXPECT_LT(middle.g, 0.1f);
    // uv (0.1, 0.1) on the front face, seen from the camera: left and down of the middle.
    const Color corner = PixelAt(*cam, {-1.5f + 0.1f * 3, -1.5f + 0.1f * 3, -0.1f});
    // uv 0.1 is texel 25 of 256, inside the blue block. Green stays high because the device still
    // holds the white paint there.
    EXPECT_GT(corner.g, 0.9f) << "only the stamp's rectangle was sent";
    // Marking the block is enough to send it, since the CPU copy already holds the blue pixels.
    paint.GetTexture()->ApplyRegion({10, 10, 30, 30});
    engine->RunFrames(1);
    EXPECT_LT(PixelAt(*cam, {-1.5f + 0.1f * 3, -1.5f + 0.1f * 3, -0.1f}).g, 0.1f);
}

TEST_F(GlRender, AFineCheckerDrawnSmallIsItsMeanGreyWhenTrilinearAndAliasesWhenNot) {
    Camera* cam = MakeCamera({0, 0, -5});
    // One-texel black and white squares, drawn about twelve texels to a pixel.
    constexpr int kTexels = 256;
    auto checker = [](Texture::Filter filter) {
        auto t = Texture2D::Create(kTexels, kTexels);
        std::vector<Color> pixels;
        for (int y = 0; y < kTexels; ++y) {
            // Neighbouring texels differ in the parity of x + y, so black and white alternate both
            // ways and their mean is 0.5.
            for (int x = 0; x < kTexels; ++x) pixels.push_back((x + y) % 2 ? Color::white() : Color::black());
        }
        t->SetPixels(pixels);
        t->SetFilter(filter);
        t->Apply();
        auto mat = Material::Create("Unlit");
        mat->SetTexture("_MainTex", t);
        return mat;
    };
    const float left = -0.7f, right = 0.7f;
    // Both boxes have the same size and distance, so the filter is the only difference between
    // them.
    Solid(ProceduralMesh::Box({1, 1, 0.05f}), checker(Texture::Filter::Trilinear), {left, 0, 0});
    Solid(ProceduralMesh::Box({1, 1, 0.05f}), checker(Texture::Filter::Bilinear), {right, 0, 0});
    engine->RunFrames(1);
    // The largest distance from mid grey over the inner part of a square.
    auto worst = [&](float centre) {
        float off = 0.0f;
        for (int i = 0; i < 7; ++i) {
            for (int j = 0; j < 7; ++j) {
                // Seven steps of 0.1 run from -0.3 to 0.3, inside the box's half width of 0.5, so
                // its edges do not enter the measurement.
                const Vector3 p(centre - 0.3f + 0.1f * static_cast<float>(i),
                                -0.3f + 0.1f * static_cast<float>(j), -0.03f);
                off = std::max(off, std::abs(PixelAt(*cam, p).g - 0.5f));
            }
        }
        return off;
    };
    EXPECT_LT(worst(left), 0.08f) << "the mean of the texels under each pixel";
    EXPECT_GT(worst(right), 0.25f) << "the fixture must show aliasing without the mip chain";
}

TEST_F(GlRender, AfterASceneChangeIdleProgramsAndTheShadowMapAreFreedAndComeBackWhenDrawn) {
    // The cast holds because SetUp installs the GL backend.
    auto& device = static_cast<GlDevice&>(render->Device());
    Camera* cam = MakeCamera({0, 0, -5});
    SceneObject* sun = SceneObject::Create("Sun");
    sun->GetTransform().SetRotation(Quaternion::LookRotation(Vector3(0, -0.3f, 1)));
    sun->AddComponent<Light>()->SetShadows(true);
    SceneObject* lit = Solid(ProceduralMesh::Box({1, 1, 1}), Colored("Standard", Color::red()), {-1, 0, 0});
    engine->RunFrames(1);
    // Counted after a frame that drew the lit box with a shadow-casting light.
    const int withBoth = device.ProgramCount();
    EXPECT_LE(device.ShadowMapSize(), 256)
        << "no more texels a side than the screen's longer side, rounded up";
    // A size of 1 means no working shadow map, as the check after the release shows.
    EXPECT_GT(device.ShadowMapSize(), 1);

    // What the next scene draws stays; what only the left scene drew goes.
    Destroy(lit);
    Destroy(sun);
    Solid(ProceduralMesh::Box({1, 1, 1}), Colored("Unlit", Color::green()), {1, 0, 0});
    // Only the notice is given; the scene itself stays, so the green box goes on being drawn and
    // its program must survive.
    render->SceneUnloading(engine->Scenes().ActiveScene());
    // Stops one frame short, so the checks on either side of the last frame pin the release to
    // exactly kReleaseAfterFrames.
    engine->RunFrames(RenderSystem::kReleaseAfterFrames - 1);
    // The extra one is the Unlit program linked for the green box.
    EXPECT_EQ(device.ProgramCount(), withBoth + 1) << "nothing goes before the next scene has drawn a while";
    engine->RunFrames(1);
    EXPECT_EQ(device.ProgramCount(), 1);
    EXPECT_EQ(device.ShadowMapSize(), 1);
    EXPECT_GT(PixelAt(*cam, {1, 0, -0.5f}).g, 0.9f);

    // The freed material's program is linked again the next time it draws.
    Solid(ProceduralMesh::Box({1, 1, 1}), Colored("Standard", Color::red()), {-1, 0, 0});
    engine->RunFrames(1);
    // Unlit and the relinked Standard. The shadow-casting light was destroyed, so nothing further
    // is linked for shadows.
    EXPECT_EQ(device.ProgramCount(), 2);
    EXPECT_GT(PixelAt(*cam, {-1, 0, -0.5f}).r, 0.3f);
}

// A line facing the camera, a particle stretched along its motion (head at the particle, tail
// behind) and a textured particle drawn as its full square rather than a soft disc.
TEST_F(GlRender, OnlyFramesThatDrawTheWorldAreMultisampledAndTheTargetGoesWhenIdle) {
    auto& device = static_cast<GlDevice&>(render->Device());
    // With a single sample there is no multisample target to make or release, so the checks below
    // would mean nothing.
    if (device.Samples() <= 1) GTEST_SKIP() << "no multisampling here";
    // Overlays alone (a menu, the loading screen): no multisampled buffers at all.
    Camera* cam = MakeCamera({0, 0, -5}, Color(0, 0, 0.5f));
    render->AddOverlayPass(0, [](DrawList2D& list) {
        list.AddQuad(nullptr, {0, 0, 16, 16}, {0, 0, 1, 1}, Color::red());
    });
    // The camera clears the screen but has no object to draw, which must not count as drawing the
    // world.
    engine->RunFrames(2);
    EXPECT_FALSE(device.HasMultisampleTarget());
    EXPECT_GT(Pixel(4, 4).r, 0.9f);
    // The centre shows the camera's half-blue background, so the clear still works without the
    // multisampled buffers.
    EXPECT_GT(Pixel(kSize / 2, kSize / 2).b, 0.45f);

    // A camera with something to draw: the world is multisampled, the overlay still on top.
    SceneObject* box = Solid(ProceduralMesh::Box({1, 1, 1}), Colored("Unlit", Color::green()), {0, 0, 0});
    engine->RunFrames(1);
    EXPECT_TRUE(device.HasMultisampleTarget());
    EXPECT_GT(PixelAt(*cam, {0, 0, -0.5f}).g, 0.9f);
    // The overlay must survive the multisampled world being resolved to the screen.
    EXPECT_GT(Pixel(4, 4).r, 0.9f);

    // Back to overlays alone: the buffers go once the next scene has drawn a while without them.
    Destroy(box);
    render->SceneUnloading(engine->Scenes().ActiveScene());
    // Runs the whole waiting period without a world to draw, after which the buffers must be gone.
    engine->RunFrames(RenderSystem::kReleaseAfterFrames);
    EXPECT_FALSE(device.HasMultisampleTarget());
    EXPECT_GT(Pixel(kSize / 2, kSize / 2).b, 0.45f);
}

TEST_F(GlRender, LinesStretchedAndTexturedParticlesDraw) {
    Camera* cam = MakeCamera({0, 0, -6});
    auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 1.5f, 0}, {0, 1.8f, 0}, {2, 1.5f, 0}});
    // A width of 0.4 reaches about 0.2 to either side of the path, so y = 2.3 is clear of the peak
    // at 1.8.
    line->startWidth = line->endWidth = 0.4f;
    line->startColor = line->endColor = Color(1, 0, 0, 1);

    ParticleSystem* streak = nullptr;
    ParticleSystem* square = nullptr;
    {
        BuildScope scope;
        streak = SceneObject::Create("Streak")->AddComponent<ParticleSystem>();
        square = SceneObject::Create("Square")->AddComponent<ParticleSystem>();
        for (ParticleSystem* ps : {streak, square}) {
            // With no automatic emission, only the particles given to Emit below appear.
            ps->rateOverTime = 0;
            ps->startLifetime = 100.0f;
            ps->simulationSpace = ParticleSystem::Space::World;
            ps->randomSeed = 4;
        }
        streak->renderMode = ParticleSystem::RenderMode::Stretched;
        streak->startSize = 0.3f;
        streak->lengthScale = 1.0f;
        streak->velocityScale = 0.1f;  // 0.3 + 20 × 0.1 = 2.3 units long
        square->startSize = 1.0f;
    }
    // The velocity sets both the streak's direction and, through velocityScale, most of its
    // length. The shape is kept out of the position so that the head starts at x = 1.
    streak->Emit(
        {.position = Vector3(1, -1.5f, 0), .applyShapeToPosition = false, .velocity = Vector3(20, 0, 0)}, 1);
    auto green = Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) green->SetPixel(x, y, Color(0.1f, 0.9f, 0.2f));
    }
    green->Apply();
    square->SetTexture(green);
    square->Emit({.position = Vector3(-2, -1, 0), .applyShapeToPosition = false, .velocity = Vector3::zero()},
                 1);
    engine->RunFrames(1);

    EXPECT_GT(PixelAt(*cam, {0, 1.8f, 0}).r, 0.9f) << "on the line";
    // Halfway along the first segment: x = -1 lies between heights 1.5 and 1.8, at 1.65.
    EXPECT_GT(PixelAt(*cam, {-1, 1.65f, 0}).r, 0.9f);
    EXPECT_LT(PixelAt(*cam, {0, 2.3f, 0}).r, 0.05f) << "above it";
    EXPECT_GT(PixelAt(*cam, {0, -1.5f, 0}).r, 0.5f) << "the streak's tail";
    // From its head at x = 1 the streak trails 2.3 units back, past x = 0. Centred on the particle
    // instead, it would reach 2.15 and colour x = 1.6.
    EXPECT_LT(PixelAt(*cam, {1.6f, -1.5f, 0}).r, 0.05f) << "ahead of the head";
    // 0.42 along both axes is about 0.59 from the centre: outside a disc of radius 0.5 but inside
    // the unit square.
    const Color corner = PixelAt(*cam, {-2 + 0.42f, -1 + 0.42f, 0});
    EXPECT_GT(corner.g, 0.8f) << "a textured particle fills its square";
}

}  // namespace
}  // namespace tb
namespace tb {
namespace {

// A frame that uploads one of a material's textures draws with all of them in place: an upload
// binds its texture to unit 0, and used to displace the main texture bound there before it, so
// the frame that first showed a painted decal sampled the decal as the surface (headless runs,
// which draw only the frames they read, showed nothing else).
TEST_F(GlRender, AFrameThatUploadsADecalDrawsItOverItsSurface) {
    Camera* cam = MakeCamera({0, 0, -5});
    // Alpha starts at zero, so the unpainted part of the decal lets the surface show through.
    PaintableTexture paint(256, 256, Color(1, 1, 1, 0));
    auto base = Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) base->SetPixel(x, y, Color(0, 0.6f, 0));
    }
    base->Apply();
    auto mat = Material::Create("Standard/Decal");
    mat->SetTexture("_MainTex", base);
    mat->SetTexture("_DecalTex", paint.GetTexture());
    auto mesh = ProceduralMesh::Box({3, 3, 0.1f});
    mesh->SetColors(std::vector<Color>(mesh->Vertices().size(), Color::white()));
    Solid(mesh, mat, {0, 0, 0});
    Brush brush;
    // 40 of 256 texels on a box 3 units wide is about 0.47 units, so the point at 1.2 lies well
    // outside the stamp.
    brush.radius = 40;
    brush.hardness = 1;
    brush.color = Color::red();
    // The first frame sends both textures for the first time; the second uploads only the
    // repainted decal, with the surface already on the device.
    for (int frame = 0; frame < 2; ++frame) {
        // Painted again before each frame: each frame uploads the decal as it draws.
        paint.Stamp({0.5f, 0.5f}, brush);
        // Changes the colour so that the second stamp alters the pixels again.
        brush.color = Color(0.9f, 0, 0);
        engine->RunFrames(1);
        const Color middle = PixelAt(*cam, {0, 0, -0.1f});
        const Color side = PixelAt(*cam, {1.2f, 1.2f, -0.1f});
        EXPECT_GT(middle.r, 0.25f) << "frame " << frame;
        // The surface is pure green, so low green here means the decal covers it.
        EXPECT_LT(middle.g, 0.05f) << "frame " << frame;
        EXPECT_GT(side.g, 0.15f) << "frame " << frame << ": the surface's own texture";
        // The decal's unpainted texels are white, so if it were sampled as the surface, red would
        // be high here too.
        EXPECT_LT(side.r, 0.05f) << "frame " << frame;
    }
}

}  // namespace
}  // namespace tb
