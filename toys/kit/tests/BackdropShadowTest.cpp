/*
 * Builds a caster and its shadow quad in a bare scene, then turns and hides the caster, checking
 * after each step that the quad's width and renderer follow.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "toys/kit/BackdropShadow.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/mesh/OutlineShadow.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace toykit {
namespace {

TEST(BackdropShadow, NarrowsAsItsCasterTurnsAndGoesWithIt) {
    ToySceneHarness toy({.managers = false});
    toy.Load("shadow", [](tb::Scene&) {
        tb::SceneObject* caster = tb::SceneObject::Create("Caster");
        const OutlineShadow shadow = MakeOutlineShadow(Outline2D::RoundedRect({2, 1}, 0.5f, 0.2f), 0.4f, 16);
        AddShadowQuad(shadow, 1.0f, 0.3f)->AddComponent<BackdropShadow>()->caster = caster;
    });
    tb::Transform& caster = tb::FindObject("Caster")->GetTransform();
    tb::SceneObject& quad = *tb::FindObject("Shadow");
    const float full = quad.GetTransform().LocalScale().x;
    struct Case {
        float yaw, width;
    };
    // Expected widths follow the size of the yaw's cosine: 60 degrees gives 0.5, and 180 gives 1
    // because the sign is dropped. At 90 the cosine is 0, yet the quad must keep 0.06 of its full
    // width.
    for (const Case c : {Case{180, 1.0f}, Case{60, 0.5f}, Case{90, 0.06f}, Case{0, 1.0f}}) {
        caster.SetEulerAngles({0, c.yaw, 0});
        toy.Step();
        EXPECT_NEAR(quad.GetTransform().LocalScale().x / full, c.width, 1e-4f) << c.yaw;
    }
    caster.Owner().SetActive(false);
    toy.Step();
    EXPECT_FALSE(quad.GetComponent<tb::MeshRenderer>()->Enabled());
    caster.Owner().SetActive(true);
    toy.Step();
    EXPECT_TRUE(quad.GetComponent<tb::MeshRenderer>()->Enabled());
}

}  // namespace
}  // namespace toykit
