/*
 * Checks that tweens on materials and sprites reach the right target and end when they should.
 * Each test starts its tweens, runs engine frames of 1/60 s, and reads the values partway or after
 * the end. Linear easing is set where a midway value is checked, so that half the time means half
 * the change.
 */
#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTweens.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/tests/RenderTestScene.h"
#include "platform/tween/Tween.h"

namespace tb {
namespace {

TEST(RenderTweens, ChangeTheRenderersOwnMaterialAndLeaveTheSharedOneAlone) {
    test::NullRenderFixture f;
    auto shared = Material::Create("Standard");
    shared->SetColor("_Color", Color(1, 0, 0, 1));
    auto* a = SceneObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = SceneObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    Tweens::MaterialColor(*a, Color(0, 0, 1, 1), 0.5f).SetEase(Ease::Linear);
    Tweens::MaterialFade(*a, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::MaterialFloat(*a, "_Glossiness", 1.0f, 0.5f).SetEase(Ease::Linear);  // from the shader's 0.5
    Tweens::MaterialVector(*a, "_MainTex_ST", Vector4(2, 2, 0, 0), 0.5f).SetEase(Ease::Linear);
    // 15 frames are 0.25 s, half of each tween: blue 0 to 1 gives 0.5, glossiness 0.5 to 1 gives
    // 0.75, and the tiling 1 to 2 gives 1.5.
    f.engine.RunFrames(15);
    const Material& own = *a->GetMaterial();
    EXPECT_NE(&own, shared.get());
    EXPECT_NEAR(own.GetColor("_Color").b, 0.5f, 0.02f);
    // The colour tween aims at alpha 1, so 0.5 here can only come from the fade.
    EXPECT_NEAR(own.GetColor("_Color").a, 0.5f, 0.02f);  // the fade and the colour tween share the property
    EXPECT_NEAR(own.GetFloat("_Glossiness"), 0.75f, 0.02f);
    EXPECT_NEAR(own.GetVector("_MainTex_ST").x, 1.5f, 0.02f);
    f.engine.RunFrames(20);
    // 35 frames are past the end, where the value must equal the target exactly.
    EXPECT_EQ(own.GetFloat("_Glossiness"), 1.0f);
    EXPECT_EQ(shared->GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(b->SharedMaterial(), shared);
}

TEST(RenderTweens, ASharedMaterialStopsWhenItsOwnerIsDestroyed) {
    test::NullRenderFixture f;
    auto shared = Material::Create("Standard");
    SceneObject* prop = SceneObject::Create("Prop");
    int completed = 0;
    // A shared material belongs to no single object, so the prop is passed as the owner whose life
    // bounds the tween.
    Tweens::MaterialFloat(shared, *prop, "_Glossiness", 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
    });
    f.engine.RunFrames(30);
    const float midway = shared->GetFloat("_Glossiness");
    EXPECT_NEAR(midway, 0.75f, 0.02f);
    Destroy(prop);
    // Long enough for the tween to have finished had it lived; the unchanged value and the silent
    // callback show it was dropped, not completed.
    f.engine.RunFrames(60);
    EXPECT_EQ(shared->GetFloat("_Glossiness"), midway);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(RenderTweens, SpriteTintAndFadeTargetTheSpriteRenderer) {
    test::NullRenderFixture f;
    auto* s = SceneObject::Create("S")->AddComponent<SpriteRenderer>();
    Tweens::ColorTo(*s, Color(0, 1, 0, 1), 0.5f);
    Tweens::Fade(*s, 0.25f, 0.5f);
    f.engine.RunFrames(31);
    // The fade's alpha holds although the colour tween's target has alpha 1.
    EXPECT_EQ(s->GetColor(), Color(0, 1, 0, 0.25f));
    Tweens::Fade(*s, 1.0f, 0.5f);
    // Just one is killed, since the first two tweens ended within the 31 frames.
    EXPECT_EQ(Tweens::Kill(s), 1);
    EXPECT_FALSE(Tweens::IsTweening(s));
}

}  // namespace
}  // namespace tb
