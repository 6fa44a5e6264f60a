/*
 * Plays the real scene through simulated touches and checks what reaches the canvas and the audio
 * record. Points are chosen in slate coordinates, turned into screen points for the touches, and
 * turned back into texels to read the marks, so a test can press and inspect the same spot. The
 * sound checks count recorded plays, loops and stops by clip name, or mix samples and look for
 * silence. Each test loads its own scene, so marks and sounds do not carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture2D.h"
#include "toys/Chalk/ChalkMarks.h"
#include "toys/Chalk/ChalkMove.h"
#include "toys/Chalk/Scene.h"
#include "toys/Chalk/Tour.h"
#include "toys/kit/FollowPointer.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Chalk {
namespace {

using tb::AudioRecordKind;
using tb::Vector2;
using tb::Vector3;

class ChalkTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Chalk", BuildScene); }

    // These look the objects up by scene path and dereference without a check, so a renamed object
    // breaks the tests here first.
    ChalkMove& Stick() { return *tb::FindObject("Chalk")->GetComponent<ChalkMove>(); }
    ChalkMarks& Marks() { return *tb::FindObject("Chalkboard/Slate")->GetComponent<ChalkMarks>(); }
    tb::AudioSource& Source() { return *Stick().soundChalk.Get(); }
    const tb::Texture2D& Canvas() { return *Marks().canvas->GetTexture(); }
    size_t Played(AudioRecordKind kind, const char* clip) {
        return tb::AudioSystem::Current()->Record().Count(kind, clip);
    }

    // The screen point over a point of the slate given in its texture coordinates.
    Vector2 OnSlate(Vector2 uv) {
        // The reverse of ChalkMarks::UvAt: (0.5, 0.5) is the slate's origin, and (0.7, 0.3) lies
        // 0.2 of the width to the right and 0.2 of the height below it.
        const tb::Transform& slate = Marks().GetTransform();
        return toy.ScreenPointOf(
            slate.TransformPoint({(uv.x - 0.5f) * kSlateWidth, (uv.y - 0.5f) * kSlateHeight, 0.0f}));
    }
    Vector2 TexelOf(Vector2 screen) {
        const tb::Camera& camera = *tb::Camera::Main();
        // The depth matches ChalkMove's default `moveSpeed`. The result keeps its fraction;
        // readers truncate it to a texel.
        const Vector2 uv = Marks().UvAt(toykit::PointerAtDepth(camera, screen, 2.0f));
        return {uv.x * kCanvasWidth, uv.y * kCanvasHeight};
    }
    // The most chalk within `reach` texels of a texel (the grain leaves single texels bare).
    float ChalkNear(Vector2 texel, int reach = 2) {
        // The default reach searches a 5 by 5 square. Texels off the canvas are skipped, so a
        // square wholly outside gives 0.
        float most = 0.0f;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const int x = static_cast<int>(texel.x) + dx, y = static_cast<int>(texel.y) + dy;
                if (x < 0 || y < 0 || x >= Canvas().Width() || y >= Canvas().Height()) continue;
                most = std::max(most, Canvas().GetPixel(x, y).a);
            }
        }
        return most;
    }
    // Counts even the faintest mark, which makes a result of 0 proof that nothing was drawn.
    size_t PaintedTexels() {
        size_t n = 0;
        for (int y = 0; y < Canvas().Height(); ++y) {
            for (int x = 0; x < Canvas().Width(); ++x) n += Canvas().GetPixel(x, y).a > 0.0f ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ChalkTest, APressPutsTheChalkAtTheConvertedPointAndPlaysTheScratchFromTheStart) {
    const Vector2 first = OnSlate({0.3f, 0.6f});
    toy.Swipe(first, OnSlate({0.5f, 0.6f}), 0.2f);
    toy.StepSeconds(1.0f);
    // Drops the first stroke's sounds, so the single play counted below belongs to the second
    // press.
    toy.ClearRecords();

    const Vector2 at = OnSlate({0.7f, 0.3f});
    toy.PressAt(at);
    const tb::Camera& camera = *tb::Camera::Main();
    const Vector3 expected = camera.ScreenToWorldPoint({at.x, at.y, Stick().moveSpeed});
    const Vector3 chalk = Stick().GetTransform().Position();
    EXPECT_NEAR(chalk.x, expected.x, 1e-4f);
    EXPECT_NEAR(chalk.y, expected.y, 1e-4f);
    EXPECT_EQ(chalk.z, 0.0f);
    EXPECT_TRUE(Stick().isClicking);
    EXPECT_EQ(Played(AudioRecordKind::Play, "chalk.scratch"), 1u);
    // Less than one and a half frames at 60 a second, so the clip was rewound and not carried on
    // from the first stroke.
    EXPECT_LT(Source().Time(), 1.5f / 60.0f);
    // The press draws where the finger is, not at the end of the last stroke.
    EXPECT_GT(ChalkNear(TexelOf(at)), 0.3f);
    // (0.6, 0.45) is halfway between the first stroke's end at (0.5, 0.6) and the new press at
    // (0.7, 0.3); a joining line would cross it.
    EXPECT_EQ(ChalkNear(TexelOf(OnSlate({0.6f, 0.45f}))), 0.0f);
    toy.Release();
}

TEST_F(ChalkTest, AReleaseLetsTheScratchPlayOutButStopsTheSpongesRub) {
    toy.Tap(OnSlate({0.5f, 0.5f}));
    EXPECT_TRUE(Source().IsPlaying()) << "the scratch goes on after the finger lifts";
    toy.StepSeconds(0.6f);
    EXPECT_FALSE(Source().IsPlaying());
    // No stop on record means that the clip ran to its own end and was not cut off by the release.
    EXPECT_EQ(Played(AudioRecordKind::Stop, "chalk.scratch"), 0u);

    ASSERT_TRUE(toy.Click("ChalkCanvas/Tray/Sponge"));
    toy.PressAt(OnSlate({0.5f, 0.5f}));
    toy.StepSeconds(2.5f);
    EXPECT_TRUE(Source().IsPlaying()) << "the rub loops while the finger is down";
    EXPECT_TRUE(Source().Loop());
    toy.Release();
    EXPECT_FALSE(Source().IsPlaying());
}

TEST_F(ChalkTest, ASwitchMadeWhileTheFingerIsUpSoundsAtTheNextTouch) {
    ASSERT_TRUE(toy.Click("ChalkCanvas/Tray/Sponge"));
    EXPECT_TRUE(Stick().cleaning);
    EXPECT_EQ(tb::AudioSystem::Current()->Record().Size(), 0u) << "switching plays nothing";
    toy.PressAt(OnSlate({0.4f, 0.4f}));
    // A looping source is recorded as a loop start, not as a play, so the two counts tell which
    // clip and mode the touch used.
    EXPECT_EQ(Played(AudioRecordKind::LoopStart, "chalk.rub"), 1u);
    EXPECT_EQ(Played(AudioRecordKind::Play, "chalk.scratch"), 0u);
    toy.Release();

    // A colour picked while the sponge is out puts the chalk back in the hand, in that colour.
    ASSERT_TRUE(toy.Click("ChalkCanvas/Tray/Swatch_2/Color"));
    EXPECT_FALSE(Stick().cleaning);
    toy.Tap(OnSlate({0.6f, 0.7f}));
    EXPECT_EQ(Played(AudioRecordKind::Play, "chalk.scratch"), 1u);
    const Vector2 texel = TexelOf(OnSlate({0.6f, 0.7f}));
    bool pink = false;
    // Looks along five texels, since the grain may leave the middle one bare. High red rules out
    // the blue chalk, and green below 0.75 rules out the white.
    for (int dx = -2; dx <= 2 && !pink; ++dx) {
        const tb::Color c = Canvas().GetPixel(static_cast<int>(texel.x) + dx, static_cast<int>(texel.y));
        pink = c.a > 0.3f && c.r > 0.9f && c.g < 0.75f;
    }
    EXPECT_TRUE(pink);
}

// A stroke across most of the slate in two frames is still one unbroken line, and the next
// stroke starts where it is pressed.
TEST_F(ChalkTest, AFastStrokeIsUnbrokenAndANewStrokeDoesNotJoinTheLast) {
    const Vector2 a = OnSlate({0.1f, 0.2f}), b = OnSlate({0.9f, 0.8f});
    toy.PressAt(a);
    toy.DragTo(b);
    toy.Release();
    // Samples 101 points from end to end, so a gap is reported with its place.
    for (int i = 0; i <= 100; ++i) {
        const Vector2 t = Vector2::Lerp(TexelOf(a), TexelOf(b), static_cast<float>(i) / 100.0f);
        ASSERT_GT(ChalkNear(t), 0.3f) << "a gap at " << t.x << ", " << t.y;
    }
    const Vector2 c = OnSlate({0.2f, 0.85f});
    toy.Tap(c);
    EXPECT_GT(ChalkNear(TexelOf(c)), 0.3f);
    // The midpoint is (0.55, 0.825), while the first line passes u = 0.55 at v = 0.5375, so chalk
    // found here could only come from a join. The wider reach of 4 allows for a line slightly off
    // the middle.
    EXPECT_EQ(ChalkNear(Vector2::Lerp(TexelOf(b), TexelOf(c), 0.5f), 4), 0.0f) << "joined the last stroke";
}

TEST_F(ChalkTest, TheSpongeClearsItsRadiusAndLeavesTheRest) {
    // Three level lines make a band for the sponge to cross at u = 0.5; `kept` sits on the middle
    // one, far to the left of the rub.
    for (float v : {0.45f, 0.5f, 0.55f}) toy.Drag(OnSlate({0.1f, v}), OnSlate({0.9f, v}), 12);
    const Vector2 kept = TexelOf(OnSlate({0.15f, 0.5f}));
    ASSERT_GT(ChalkNear(kept), 0.3f);
    ASSERT_TRUE(toy.Click("ChalkCanvas/Tray/Sponge"));
    toy.Drag(OnSlate({0.5f, 0.3f}), OnSlate({0.5f, 0.7f}), 20);
    const float radius = Marks().spongeBrush.radius;
    for (int dy = -10; dy <= 10; ++dy) {
        // The brush radius is in texels. Samples go only halfway out to each side because the disc
        // is soft toward its rim, and they cover 30 texels up and down from the centre.
        for (float dx : {-0.5f * radius, 0.0f, 0.5f * radius}) {
            const Vector2 t = TexelOf(OnSlate({0.5f, 0.5f})) + Vector2(dx, static_cast<float>(dy * 3));
            EXPECT_LT(Canvas().GetPixel(static_cast<int>(t.x), static_cast<int>(t.y)).a, 0.05f);
        }
    }
    EXPECT_GT(ChalkNear(kept), 0.3f);
}

TEST_F(ChalkTest, APressOverTheTrayDrawsAndSoundsNothing) {
    const Vector2 swatch = toy.ScreenPointOf("ChalkCanvas/Tray/Swatch_4/Color");
    // The gap between two swatches is still part of the tray, so a press there has to be blocked
    // as well.
    const Vector2 between = (swatch + toy.ScreenPointOf("ChalkCanvas/Tray/Swatch_5/Color")) * 0.5f;
    for (const Vector2 start : {swatch, between}) {
        toy.PressAt(start);
        EXPECT_FALSE(Stick().isClicking);
        // Dragging onto the slate must not start a line: whether a touch draws is settled when it
        // goes down.
        toy.DragTo(OnSlate({0.5f, 0.5f}));
        toy.DragTo(OnSlate({0.6f, 0.6f}));
        toy.Release();
    }
    EXPECT_EQ(PaintedTexels(), 0u);
    EXPECT_EQ(Played(AudioRecordKind::Play, "chalk.scratch"), 0u);
}

TEST_F(ChalkTest, WithSoundOffTheChalkAndTheSpongeAreSilent) {
    toy.Settings()->SetIsSoundOn(false);
    // Room for 4800 frames of two interleaved channels.
    std::vector<float> mix(2 * 4800);
    toy.PressAt(OnSlate({0.5f, 0.5f}));
    tb::AudioSystem::Current()->MixForTest(mix.data(), 4800);
    toy.Release();
    ASSERT_TRUE(toy.Click("ChalkCanvas/Tray/Sponge"));
    toy.PressAt(OnSlate({0.2f, 0.8f}));
    toy.Step(5);
    std::vector<float> rub(2 * 4800);
    tb::AudioSystem::Current()->MixForTest(rub.data(), 4800);
    // Joins the chalk's and the sponge's samples, so one check covers both.
    mix.insert(mix.end(), rub.begin(), rub.end());
    EXPECT_TRUE(std::all_of(mix.begin(), mix.end(), [](float s) { return s == 0.0f; }));
    EXPECT_GT(PaintedTexels(), 0u) << "the marks do not care";

    // Back on, the rub under the finger is heard at once.
    toy.Settings()->SetIsSoundOn(true);
    // The finger has stayed down since before the sound came back, so samples here show that the
    // loop kept running while muted. This mix overwrites the silent one.
    tb::AudioSystem::Current()->MixForTest(rub.data(), 4800);
    EXPECT_TRUE(std::any_of(rub.begin(), rub.end(), [](float s) { return s != 0.0f; }));
    toy.Release();
}

// The tour's block as the driver plays it (its picture left out): a star, a wave and a loop in
// three colours, then the sponge through the middle.
TEST_F(ChalkTest, TheTourDrawsInThreeColoursAndRubsWithTheSponge) {
    ASSERT_TRUE(toy.Play(toykit::WithoutScreenshots(kTour)));
    EXPECT_TRUE(Stick().cleaning);
    std::set<int> hues;
    for (int y = 0; y < Canvas().Height(); y += 2) {
        for (int x = 0; x < Canvas().Width(); x += 2) {
            const tb::Color c = Canvas().GetPixel(x, y);
            // Faint texels are passed over, as their colour says little about which chalk made
            // them.
            if (c.a < 0.5f) continue;
            // Blue is tested first, because a blue may also have green below 0.75 and would then
            // count as pink. Whatever matches neither test counts as white.
            hues.insert(c.b > 0.9f && c.r < 0.7f ? 2 : (c.g < 0.75f ? 1 : 0));
        }
    }
    EXPECT_EQ(hues.size(), 3u) << "white, pink and blue";
}

}  // namespace
}  // namespace Chalk
