/*
 * Runs the splash on simulated frames and checks when it hides, and that a stopped count leaves it
 * showing.
 */
#include "shell/boot/UISplash.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace {

TEST(UISplashTest, HidesItselfAfterItsTimeAndDoesNotStartAgain) {
    tb::Engine engine;  // 1/60 s frames
    tb::SceneObject* cover = tb::SceneObject::Create("Splash");
    UISplash* splash = cover->AddComponent<UISplash>();
    EXPECT_FLOAT_EQ(splash->timecout, 4.0f);
    // 3.9 s and then 0.2 s more put the 4 s limit between the two checks.
    engine.RunSeconds(3.9f);
    EXPECT_TRUE(cover->ActiveSelf());
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(cover->ActiveSelf());

    // The spent count is kept, so the very next update hides the cover again.
    cover->SetActive(true);
    engine.Frame();
    EXPECT_FALSE(cover->ActiveSelf()) << "the count is not restarted";
}

TEST(UISplashTest, StoppedCountKeepsTheCover) {
    tb::Engine engine;
    tb::SceneObject* cover = tb::SceneObject::Create("Splash");
    cover->AddComponent<UISplash>()->isCout = false;
    engine.RunSeconds(5);
    EXPECT_TRUE(cover->ActiveSelf());
}

}  // namespace
