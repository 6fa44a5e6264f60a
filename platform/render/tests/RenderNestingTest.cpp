// Camera renders started from inside another camera's render (a mirror found while culling),
// the order of a render's stages, the global hooks and image effects, on the null device.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/tests/RenderTestScene.h"

namespace tb {
namespace {

std::vector<std::string> calls;

std::string NameOf(const Camera* c) {
    return c ? c->Owner().Name() : "none";
}

MeshRenderer* Cube(const char* name, Vector3 at, int layer = 0) {
    SceneObject* o = SceneObject::Create(name);
    o->SetLayer(layer);
    o->GetTransform().SetPosition(at);
    o->AddComponent<MeshFilter>()->SetSharedMesh(ProceduralMesh::Box());
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Standard"));
    return o->GetComponent<MeshRenderer>();
}

Camera* MakeCamera(const char* name, Vector3 at, bool enabled = true) {
    auto* c = SceneObject::Create(name)->AddComponent<Camera>();
    c->GetTransform().SetPosition(at);
    if (!enabled) {
        c->SetEnabled(false);
        c->SetTargetTexture(RenderTexture::Create(16, 16));
    }
    c->AddPreRender([](Camera& cam) { calls.push_back("pre " + cam.Owner().Name()); });
    c->AddPostRender([](Camera& cam) { calls.push_back("post " + cam.Owner().Name()); });
    return c;
}

// Renders `inner` when another camera sees this object, as a mirror does; with `always`, also
// when `inner` itself sees it.
struct RendersAnother : Component {
    Ref<Camera> inner;
    bool always = false;
    void OnWillRenderObject() override {
        calls.push_back("cull " + NameOf(Camera::Current()) + " sees " + Owner().Name());
        if (!inner || (!always && Camera::Current() == inner.Get())) return;
        inner->Render();
        calls.push_back("back in " + NameOf(Camera::Current()));
    }
};

class RenderNesting : public testing::Test {
protected:
    test::NullRenderFixture f;
    void SetUp() override { calls.clear(); }
};

TEST_F(RenderNesting, ARenderStartedWhileCullingRunsWholeAndLeavesTheOuterOneAsItWas) {
    Camera* outer = MakeCamera("Outer", {0, 0, -10});
    Camera* inner = MakeCamera("Inner", {0, 0, 10}, false);
    inner->GetTransform().SetEulerAngles({0, 180, 0});
    // Outer sees the trigger and two more cubes; inner (looking back) sees a third cube only it sees.
    Cube("A", {1, 0, 0});
    Cube("B", {-1, 0, 0});
    MeshRenderer* trigger = Cube("Trigger", {0, 2, 0});
    Cube("Behind", {0, 0, 20}, 5);
    outer->SetCullingMask(~(1u << 5));

    f.engine.Frame();
    const int alone = f.render.Stats().drawCalls;
    calls.clear();
    trigger->Owner().AddComponent<RendersAnother>()->inner = inner;
    int before = 0, own = 0;
    outer->AddPreRender([&](Camera&) { before = f.render.Stats().drawCalls; });
    outer->AddPostRender([&](Camera&) { own = f.render.Stats().drawCalls - before; });
    f.engine.Frame();

    // Cull, then pre-render, the draws, post-render; the inner render runs whole inside the cull.
    const std::vector<std::string> expected = {"cull Outer sees Trigger",
                                               "cull Inner sees Trigger",
                                               "pre Inner",
                                               "post Inner",
                                               "back in Outer",
                                               "pre Outer",
                                               "post Outer"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(Camera::Current(), nullptr);
    EXPECT_EQ(f.render.Stats().camerasRendered, 2);
    // The outer camera drew its own three cubes, not the inner one's lists.
    EXPECT_EQ(own, alone);
    EXPECT_EQ(own, 3);
}

// Each camera of the chain that sees this object renders the next one from its culling.
struct Chain : Component {
    std::vector<Camera*> cameras;
    int deepest = 0;
    int depth = 0;
    void OnWillRenderObject() override {
        const auto it = std::find(cameras.begin(), cameras.end(), Camera::Current());
        if (it == cameras.end() || it + 1 == cameras.end()) return;
        deepest = std::max(deepest, ++depth);
        (*(it + 1))->Render();
        --depth;
    }
};

TEST_F(RenderNesting, RendersNestNineDeepAndTheGlobalHooksHearEveryOne) {
    auto* chain = Cube("Trigger", {0, 0, 0})->Owner().AddComponent<Chain>();
    chain->cameras.push_back(MakeCamera("Top", {0, 0, -10}));
    for (int i = 1; i <= 8; ++i) {
        chain->cameras.push_back(MakeCamera(("Level" + std::to_string(i)).c_str(), {0, 0, -10}, false));
    }
    int pre = 0, post = 0;
    const int preToken = Camera::AddGlobalPreRender([&](Camera&) { ++pre; });
    const int postToken = Camera::AddGlobalPostRender([&](Camera&) { ++post; });
    f.engine.Frame();
    EXPECT_EQ(chain->deepest, 8);
    EXPECT_EQ(f.render.Stats().camerasRendered, 9);
    // Every level drew the trigger: nine draws, none lost to a level below reusing its lists.
    EXPECT_EQ(f.render.Stats().drawCalls, 9);
    EXPECT_EQ(pre, 9);
    EXPECT_EQ(post, 9);
    EXPECT_EQ(Camera::Current(), nullptr);
    // The deepest post-render came first, the top camera's last.
    EXPECT_EQ(calls.front(), "pre Level8");
    EXPECT_EQ(calls.back(), "post Top");

    Camera::RemoveGlobalPreRender(preToken);
    Camera::RemoveGlobalPostRender(postToken);
    EXPECT_EQ(Camera::GlobalHookCount(), 0u);
    f.engine.Frame();
    EXPECT_EQ(pre, 9);
}

TEST_F(RenderNesting, ACameraThatRendersItselfStopsAtTheNestingLimit) {
    Camera* cam = MakeCamera("Loop", {0, 0, -10});
    auto* loop = Cube("Trigger", {0, 0, 0})->Owner().AddComponent<RendersAnother>();
    loop->inner = cam;
    loop->always = true;
    f.engine.Frame();
    EXPECT_EQ(f.render.Stats().camerasRendered, 16);
    EXPECT_EQ(Camera::Current(), nullptr);
    f.engine.Frame();
    EXPECT_EQ(f.render.Stats().camerasRendered, 16);
}

TEST_F(RenderNesting, ImageEffectsBlitTheCamerasPictureThroughTheirMaterialsInTurn) {
    Camera* cam = MakeCamera("Cam", {0, 0, -10});
    Cube("A", {0, 0, 0});
    const int first = cam->AddImageEffect(Material::Create("Blit/Copy"));
    f.engine.Frame();
    EXPECT_EQ(f.render.Stats().blits, 1);
    cam->AddImageEffect(Material::Create("Blit/Copy"));
    f.engine.Frame();
    EXPECT_EQ(f.render.Stats().blits, 2);
    cam->RemoveImageEffect(first);
    EXPECT_EQ(cam->ImageEffects().size(), 1u);
    f.engine.Frame();
    EXPECT_EQ(f.render.Stats().blits, 1);
    // The temporaries go back to the pool each frame.
    const size_t pooled = RenderTexture::TemporaryPoolSize();
    f.engine.RunFrames(3);
    EXPECT_LE(RenderTexture::TemporaryPoolSize(), pooled);
}

TEST_F(RenderNesting, CamerasMadeOrDestroyedByARenderCallbackDoNoHarm) {
    Camera* first = MakeCamera("First", {0, 0, -10});
    Camera* second = MakeCamera("Second", {0, 0, -10});
    second->SetDepth(1);
    Cube("A", {0, 0, 0});
    Ref<Camera> made;
    const int token = first->AddPreRender([&](Camera&) {
        if (made) return;
        made = SceneObject::Create("Made")->AddComponent<Camera>();
        Destroy(&second->Owner());
    });
    f.engine.Frame();
    EXPECT_FALSE(made->Owner().IsDestroyPending());
    first->RemovePreRender(token);
    calls.clear();
    f.engine.Frame();
    // The made camera draws from the next frame; the destroyed one is gone.
    EXPECT_EQ(f.render.Stats().camerasRendered, 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "pre Second"), 0);
}

TEST(CameraCopy, CopyFromTakesEverySettingButCallbacksAndEffects) {
    Engine engine;
    auto* a = SceneObject::Create("A")->AddComponent<Camera>();
    a->SetOrthographic(true);
    a->SetOrthographicSize(3);
    a->SetNearClipPlane(0.7f);
    a->SetFarClipPlane(70);
    a->SetCullingMask(0x0F);
    a->SetDepth(4);
    a->SetBackgroundColor(Color(0.1f, 0.2f, 0.3f));
    a->SetViewportRect({0.1f, 0.2f, 0.5f, 0.5f});
    a->SetProjectionMatrix(Matrix4x4::Frustum(-1, 1, -1, 1, 1, 9));
    a->AddImageEffect(Material::Create("Blit/Copy"));
    a->AddPreRender([](Camera&) {});
    auto* b = SceneObject::Create("B")->AddComponent<Camera>();
    b->CopyFrom(*a);
    EXPECT_TRUE(b->Orthographic());
    EXPECT_EQ(b->OrthographicSize(), 3);
    EXPECT_EQ(b->NearClipPlane(), 0.7f);
    EXPECT_EQ(b->FarClipPlane(), 70);
    EXPECT_EQ(b->CullingMask(), 0x0Fu);
    EXPECT_EQ(b->Depth(), 4);
    EXPECT_EQ(b->ViewportRect().width, 0.5f);
    EXPECT_TRUE(b->ProjectionMatrix() == a->ProjectionMatrix());
    EXPECT_TRUE(b->ImageEffects().empty());
}

}  // namespace
}  // namespace tb
