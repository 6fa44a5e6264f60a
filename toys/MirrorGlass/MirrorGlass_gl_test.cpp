// The mirror on real OpenGL ES (the software rasteriser): what its camera draws lands where a
// mirror would show it, on its texture and on the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/window/WindowSubsystem.h"
#include "toys/MirrorGlass/MirrorGlass.h"
#include "toys/MirrorGlass/MirrorShaders.h"
#include "toys/MirrorGlass/RoomArt.h"

namespace MirrorGlass {
namespace {

using tb::Color;
using tb::Vector3;

constexpr int kScreenW = 128, kScreenH = 72;
constexpr int kTextureW = 64, kTextureH = 36;
constexpr int kGlassLayer = 20;

class MirrorGl : public testing::Test {
protected:
    std::unique_ptr<tb::Engine> engine;
    tb::RenderSystem* render = nullptr;
    MirrorGlass* mirror = nullptr;
    tb::Camera* viewer = nullptr;

    void SetUp() override {
        unsetenv("SDL_VIDEODRIVER");
        tb::EngineOptions eo;
        eo.screenWidth = kScreenW;
        eo.screenHeight = kScreenH;
        engine = std::make_unique<tb::Engine>(eo);
        tb::WindowOptions wo;
        wo.headless = true;
        wo.width = kScreenW;
        wo.height = kScreenH;
        auto& window = engine->AddSubsystem(std::make_unique<tb::WindowSubsystem>(*engine, wo));
        ASSERT_TRUE(window.HasGlContext()) << "no offscreen GL context";
        render = &tb::RenderSystem::Install(*engine, tb::RenderSystem::Backend::Gl,
                                            [&window] { window.SwapBuffers(); });
        ASSERT_FALSE(render->IsNull());
        RegisterMirrorShaders();
        Build();
    }
    void TearDown() override {
        tb::RenderTexture::SetActive(nullptr);
        engine.reset();
    }

    // A 1.6 × 0.9 glass at the origin reflecting toward -Z, a viewer in front of it and a small red
    // cube between them, up and to the viewer's right.
    void Build() {
        // Fields are set before the components wake, as a scene builder sets them.
        tb::BuildScope scope;
        tb::SceneObject* root = tb::SceneObject::Create("Mirror");
        root->GetTransform().SetEulerAngles({0, 180, 0});
        tb::SceneObject* glass = tb::SceneObject::Create("Glass", &root->GetTransform());
        glass->SetLayer(kGlassLayer);
        glass->GetTransform().SetLocalScale({1.6f, 0.9f, 1});
        glass->AddComponent<tb::MeshFilter>()->SetSharedMesh(GlassQuad());
        auto* glassRenderer = glass->AddComponent<tb::MeshRenderer>();
        glassRenderer->SetSharedMaterial(tb::Material::Create("Mirror/MirrorShader"));
        glassRenderer->SharedMaterial()->SetColor("_Color", Color::white());
        tb::SceneObject* cameraObject = tb::SceneObject::Create("MirrorCamera", &root->GetTransform());
        auto* camera = cameraObject->AddComponent<tb::Camera>();
        camera->SetEnabled(false);
        camera->SetCullingMask(~(1u << kGlassLayer));
        camera->SetBackgroundColor(Color::black());
        camera->SetTargetTexture(tb::RenderTexture::Create(kTextureW, kTextureH, 24));
        mirror = glass->AddComponent<MirrorGlass>();
        mirror->MirrorCamera = camera;
        mirror->MirrorGlassRenderer = glassRenderer;

        tb::SceneObject* cube = tb::SceneObject::Create("Cube");
        cube->GetTransform().SetPosition(kCube);
        cube->GetTransform().SetLocalScale(Vector3::one() * 0.2f);
        cube->AddComponent<tb::MeshFilter>()->SetSharedMesh(tb::ProceduralMesh::Box());
        auto material = tb::Material::Create("Unlit");
        material->SetColor("_Color", Color(1, 0, 0));
        cube->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(material);

        tb::SceneObject* eye = tb::SceneObject::Create("Viewer");
        eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition(kEye);
        viewer = eye->AddComponent<tb::Camera>();
        viewer->SetFieldOfView(40);
        viewer->SetNearClipPlane(0.1f);
        viewer->SetFarClipPlane(20);
        viewer->SetBackgroundColor(Color(0, 0, 0.3f));
    }

    std::vector<Color> Read(const std::shared_ptr<tb::RenderTexture>& target, int w, int h) {
        tb::RenderTexture::SetActive(target);
        std::vector<Color> out;
        EXPECT_TRUE(render->ReadActiveTarget(0, 0, w, h, out));
        tb::RenderTexture::SetActive(nullptr);
        return out;
    }
    static bool Red(Color c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; }

    const Vector3 kCube{0.45f, 0.18f, -1.5f};
    const Vector3 kEye{0.0f, 0.0f, -3.0f};
};

TEST_F(MirrorGl, TheReflectedCubeLandsOnTheTextureAndOnTheScreenWhereAMirrorShowsIt) {
    engine->RunFrames(3);
    EXPECT_GE(mirror->Renders(), 1);
    const std::vector<Color> texels = Read(mirror->MirrorCamera->TargetTexture(), kTextureW, kTextureH);
    // The cube is on the glass's -right side (the viewer's right) and above its middle: the left
    // half of the texture (u runs along the glass's right), the upper half.
    int redCount = 0, sumX = 0, sumY = 0;
    for (int y = 0; y < kTextureH; ++y) {
        for (int x = 0; x < kTextureW; ++x) {
            if (!Red(texels[static_cast<size_t>(y * kTextureW + x)])) continue;
            ++redCount;
            sumX += x;
            sumY += y;
        }
    }
    ASSERT_GT(redCount, 4);
    const float cx = static_cast<float>(sumX) / static_cast<float>(redCount) + 0.5f;
    const float cy = static_cast<float>(sumY) / static_cast<float>(redCount) + 0.5f;
    // Where the line from the reflected eye through the cube crosses the glass, in texels.
    const Vector3 m(kEye.x, kEye.y, -kEye.z);
    const float t = m.z / (m.z - kCube.z);
    const Vector3 onGlass = m + (kCube - m) * t;
    const float u = 0.5f - onGlass.x / 1.6f, v = 0.5f + onGlass.y / 0.9f;
    EXPECT_NEAR(cx, u * kTextureW, 1.5f);
    EXPECT_NEAR(cy, v * kTextureH, 1.5f);
    EXPECT_LT(cx, kTextureW / 2.0f);
    EXPECT_GT(cy, kTextureH / 2.0f);
    EXPECT_FALSE(Red(texels[0])) << "the reflected room beside the cube is black";

    // On the screen, the cube's mirror image behind the glass is where the viewer sees it.
    const Vector3 image(kCube.x, kCube.y, -kCube.z);
    const Vector3 screenPoint = viewer->WorldToScreenPoint(image);
    const std::vector<Color> screen = Read(nullptr, kScreenW, kScreenH);
    const int sx = static_cast<int>(screenPoint.x), sy = static_cast<int>(screenPoint.y);
    ASSERT_TRUE(sx >= 0 && sx < kScreenW && sy >= 0 && sy < kScreenH);
    EXPECT_TRUE(Red(screen[static_cast<size_t>(sy * kScreenW + sx)]))
        << "at " << sx << "," << sy << ": " << screen[static_cast<size_t>(sy * kScreenW + sx)].r;
}

}  // namespace
}  // namespace MirrorGlass
