/*
 * Checks the rules for material values and per-renderer copies, and how mesh filters copy meshes
 * in the same way. Reads fall back from a value set on the material to the shader's default, and
 * render state and queue follow the same order. Most of this needs no scene; the tests that create
 * objects or run frames hold a NullRenderFixture first.
 */
#include <gtest/gtest.h>

#include "platform/base/ScopedLogCapture.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/tests/RenderTestScene.h"

namespace tb {
namespace {

TEST(Material, RendererInstancesLeaveTheSharedMaterialAlone) {
    test::NullRenderFixture f;
    auto shared = Material::Create("Standard");
    shared->SetColor("_Color", Color::red());
    auto* a = SceneObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = SceneObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first GetMaterial call gives the renderer its own copy, and later calls return that same
    // copy. Edits through it therefore stay with this renderer.
    const auto& instance = a->GetMaterial();
    EXPECT_NE(instance, shared);
    EXPECT_EQ(a->GetMaterial(), instance) << "the same instance on later calls";
    instance->SetColor("_Color", Color::blue());
    EXPECT_EQ(shared->GetColor("_Color"), Color::red());
    EXPECT_EQ(b->SharedMaterial()->GetColor("_Color"), Color::red());
    // Once the copy exists it takes the shared material's place on this renderer, so
    // SharedMaterial returns the copy here while the other renderer still has the original.
    EXPECT_EQ(a->SharedMaterial()->GetColor("_Color"), Color::blue());
}

TEST(Material, ReadsFallBackToTheShaderDefaults) {
    auto m = Material::Create("Standard");
    EXPECT_TRUE(m->HasProperty("_Glossiness"));
    EXPECT_FALSE(m->HasProperty("_NoSuchThing"));
    EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.5f);
    m->SetFloat("_Glossiness", 0.9f);
    EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.9f);
    m->SetInt("_Steps", 3);
    EXPECT_EQ(m->GetInt("_Steps"), 3);
    // Integers and floats are readable through each other's getters, so 3 set as an integer reads
    // back as 3.0.
    EXPECT_FLOAT_EQ(m->GetFloat("_Steps"), 3.0f);
    // Nothing has set the colour on this material, so white comes from the shader.
    EXPECT_EQ(m->GetColor("_Color"), Color::white());
}

TEST(Material, BlendDepthAndCullComeFromIntegerProperties) {
    auto m = Material::Create("Unlit");
    // Without blend properties set, the shader's own state applies, and that is opaque.
    EXPECT_FALSE(m->ResolveState(0).Blends());
    m->SetInt("_SrcBlend", 1);   // One
    m->SetInt("_DstBlend", 10);  // OneMinusSrcAlpha
    m->SetInt("_ZWrite", 0);
    m->SetInt("_Cull", 0);
    const RenderState s = m->ResolveState(0);
    EXPECT_TRUE(s.Blends());
    EXPECT_EQ(s.srcBlend, BlendFactor::One);
    EXPECT_EQ(s.dstBlend, BlendFactor::OneMinusSrcAlpha);
    EXPECT_FALSE(s.zWrite);
    EXPECT_EQ(s.cull, CullMode::Off);
    m->SetInt("_SrcBlend", 42);  // out of range keeps the shader's factor
    EXPECT_EQ(m->ResolveState(0).srcBlend, BlendFactor::One);
}

TEST(Material, QueueComesFromTheShaderUnlessSet) {
    EXPECT_EQ(Material::Create("Standard")->GetRenderQueue(), RenderQueue::Geometry);
    auto t = Material::Create("Unlit/Transparent");
    EXPECT_EQ(t->GetRenderQueue(), RenderQueue::Transparent);
    t->SetRenderQueue(2980);
    EXPECT_EQ(t->GetRenderQueue(), 2980);
    // A clone carries the explicit queue over instead of going back to the shader's.
    EXPECT_EQ(t->Clone()->GetRenderQueue(), 2980);
}

TEST(Material, AMissingShaderIsLoggedOnceAndDrawsNothing) {
    test::NullRenderFixture f;
    ScopedLogCapture logs;
    // Without a camera nothing would be considered for drawing, and the zero draw calls would
    // prove nothing.
    SceneObject::Create("Cam")->AddComponent<Camera>();
    for (int i = 0; i < 3; ++i) {
        SceneObject* o = SceneObject::Create("Ghost");
        o->AddComponent<MeshFilter>()->SetSharedMesh(ProceduralMesh::Box());
        // Three separate materials name the same missing shader, so the single message has to be
        // tracked by shader name and not by material or by frame.
        o->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Custom/DoesNotExist"));
    }
    f.engine.RunFrames(3);
    EXPECT_EQ(logs.Count(LogLevel::Error, "Custom/DoesNotExist"), 1u);
    EXPECT_EQ(f.render.Stats().drawCalls, 0);
}

TEST(Material, MeshFilterInstancesAreCopies) {
    test::NullRenderFixture f;
    auto shared = ProceduralMesh::Box();
    auto* filter = SceneObject::Create("A")->AddComponent<MeshFilter>();
    filter->SetSharedMesh(shared);
    // Like GetMaterial on a renderer, the first call makes a private copy and later calls return
    // it, so the vertex edit below does not reach the shared mesh.
    const auto& own = filter->GetMesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(filter->GetMesh(), own);
    own->EditVertices()[0] = {5, 5, 5};
    EXPECT_NE(shared->Vertices()[0], Vector3(5, 5, 5));
}

}  // namespace
}  // namespace tb
