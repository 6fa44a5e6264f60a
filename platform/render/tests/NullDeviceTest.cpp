/*
 * Runs the rendering path without a GPU and checks its bookkeeping through the frame statistics:
 * what is drawn, culled, blitted and overlaid. Tests place cubes or sprites before a camera at z =
 * -10 looking along +Z, step a frame and read the counts. The counts start again with a new frame,
 * while direct calls such as Camera::Render and Blit add to them at once. Temporary textures and
 * screenshot failures are covered as well.
 */
#include <gtest/gtest.h>

#include "platform/engine/AutomationHost.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/tests/RenderTestScene.h"

namespace tb {
namespace {

// Returns the renderer, since callers either disable it or reach the object through Owner. Each
// cube gets its own mesh and material.
MeshRenderer* Cube(const char* name, Vector3 at, int layer = 0) {
    SceneObject* o = SceneObject::Create(name);
    o->SetLayer(layer);
    o->GetTransform().SetPosition(at);
    o->AddComponent<MeshFilter>()->SetSharedMesh(ProceduralMesh::Box());
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(Material::Create("Standard"));
    return r;
}

// Everything but the GPU work runs: visibility, layers and enabled flags decide what is counted.
TEST(NullDevice, CountsOnlyWhatTheCameraWouldDraw) {
    test::NullRenderFixture f;
    auto* cam = SceneObject::Create("Cam")->AddComponent<Camera>();
    cam->GetTransform().SetPosition({0, 0, -10});
    // Clears bit 3, so objects on layer 3 are hidden from this camera.
    cam->SetCullingMask(~(1u << 3));
    Cube("Visible", {0, 0, 0});
    Cube("Behind", {0, 0, -30});
    Cube("Hidden layer", {1, 0, 0}, 3);
    Cube("Disabled", {-1, 0, 0})->SetEnabled(false);
    Cube("Inactive", {0, 1, 0})->Owner().SetActive(false);
    f.engine.Frame();
    EXPECT_EQ(f.render.Stats().camerasRendered, 1);
    EXPECT_EQ(f.render.Stats().drawCalls, 1);
    EXPECT_EQ(f.render.Stats().triangles, 12);
    // Only the cube behind the camera counts as culled. The ones ruled out by layer, by a disabled
    // renderer or by an inactive object are not included.
    EXPECT_EQ(f.render.Stats().culled, 1);
}

// Counts the calls its object receives, so a test can tell one per camera from one per frame.
struct WillRenderCounter : Component {
    int calls = 0;
    void OnWillRenderObject() override { ++calls; }
};

TEST(NullDevice, VisibleObjectsHearTheyAreAboutToBeDrawnOncePerCamera) {
    test::NullRenderFixture f;
    for (float x : {-1.0f, 1.0f}) {
        auto* cam = SceneObject::Create("Cam")->AddComponent<Camera>();
        cam->GetTransform().SetPosition({x, 0, -10});
    }
    auto* seen = Cube("Seen", {0, 0, 0})->Owner().AddComponent<WillRenderCounter>();
    // At z = -50 the cube is behind both cameras, so neither tells it that it is about to be
    // drawn.
    auto* unseen = Cube("Unseen", {0, 0, -50})->Owner().AddComponent<WillRenderCounter>();
    f.engine.Frame();
    EXPECT_EQ(seen->calls, 2);
    EXPECT_EQ(unseen->calls, 0);
}

TEST(NullDevice, DisabledCamerasDrawNothingButRenderOnDemand) {
    test::NullRenderFixture f;
    auto* cam = SceneObject::Create("Cam")->AddComponent<Camera>();
    cam->GetTransform().SetPosition({0, 0, -10});
    Cube("Visible", {0, 0, 0});
    cam->SetEnabled(false);
    f.engine.Frame();
    EXPECT_EQ(f.render.Stats().drawCalls, 0);
    // An explicit Render ignores the disabled flag, which only keeps the camera out of the
    // engine's own frame.
    cam->Render();
    EXPECT_EQ(f.render.Stats().drawCalls, 1);
}

TEST(NullDevice, BlitsOverlaysAndScreenshotsAreSafe) {
    test::NullRenderFixture f;
    auto rt = RenderTexture::GetTemporary(32, 32, 0, Texture::Format::RGBA16F);
    Graphics::Blit(Texture2D::White().get(), rt.get());
    EXPECT_EQ(f.render.Stats().blits, 1);
    RenderTexture::ReleaseTemporary(rt);
    const int token = f.render.AddOverlayPass(0, [](DrawList2D& list) {
        list.AddQuad(nullptr, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::red());
    });
    f.engine.Frame();
    // The overlay is drawn although the scene has no camera.
    EXPECT_EQ(f.render.Stats().overlayDrawCalls, 1);
    f.render.RemoveOverlayPass(token);
    f.engine.Frame();
    EXPECT_EQ(f.render.Stats().overlayDrawCalls, 0);
    std::string error;
    // The null device has no picture to save, so the call must return false and give a reason.
    EXPECT_FALSE(f.render.Screenshot("/tmp/never.png", error));
    EXPECT_FALSE(error.empty());
    std::string scriptError;
    EXPECT_FALSE(f.engine.Automator().Screenshot("x.png", scriptError));
}

TEST(NullDevice, TemporaryTexturesAreReusedAndFreedWhenIdle) {
    test::NullRenderFixture f;
    auto a = RenderTexture::GetTemporary(16, 16);
    RenderTexture::ReleaseTemporary(a);
    auto b = RenderTexture::GetTemporary(16, 16);
    // The released texture has the requested size, so the pool hands the same one back.
    EXPECT_EQ(a, b);
    auto c = RenderTexture::GetTemporary(16, 16);
    // The first texture is in use again, so a second request of the same size has to get a
    // different one.
    EXPECT_NE(b, c);
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseTemporary(c);
    // Both textures are back in the pool, and ten frames without use are enough for it to let them
    // go.
    f.engine.RunFrames(10);
    EXPECT_EQ(RenderTexture::TemporaryPoolSize(), 0u);
}

TEST(NullDevice, SpritesAndMeshesAreAllDrawn) {
    test::NullRenderFixture f;
    auto* cam = SceneObject::Create("Cam")->AddComponent<Camera>();
    cam->GetTransform().SetPosition({0, 0, -10});
    auto tex = Texture2D::Create(2, 2);
    // The depths are out of order, and the sprites share one texture.
    for (float z : {1.0f, 5.0f, 3.0f}) {
        SceneObject* o = SceneObject::Create("Sprite");
        o->GetTransform().SetPosition({0, 0, z});
        o->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(tex, 2.0f));
    }
    Cube("Opaque", {0, 0, 8});
    f.engine.Frame();
    // Three sprites and one cube: the shared texture does not merge the sprites into one call.
    EXPECT_EQ(f.render.Stats().drawCalls, 4);
}

}  // namespace
}  // namespace tb
