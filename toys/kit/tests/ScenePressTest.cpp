/*
 * Drives a scripted finger through a loaded scene and checks what a ScenePress reports of it. A
 * component in the scene updates the press each frame, adds its answers to running counts and
 * keeps that frame's path. The tests then read the totals and the latest path between finger
 * moves. A tray on a canvas gives the finger some UI to begin on or to cross.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "toys/kit/ScenePress.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace toykit {
namespace {

struct PressCounter : tb::Component {
    ScenePress press;
    int downs = 0, helds = 0, ups = 0;
    std::vector<tb::Vector3> path;
    void Update() override {
        press.Update();
        // Asked for after the press has been updated, and replaced each frame, so a test sees the
        // last frame's points and not a growing trail.
        path = press.Path(10.0f);
        downs += press.Down();
        helds += press.Held();
        ups += press.Up();
    }
};

class ScenePressTest : public ::testing::Test {
protected:
    ToySceneHarness toy;
    PressCounter* counter = nullptr;

    void SetUp() override {
        toy.Load("Press", [this](tb::Scene&) {
            tb::SceneObject::Create("Main Camera")->AddComponent<tb::Camera>()->Owner().SetTag("MainCamera");
            tb::Canvas* canvas = ToyUi::MakeCanvas("ToyCanvas");
            ToyUi::Tray("Tray", &canvas->GetTransform(), 230.0f, 190.0f);
            counter = tb::SceneObject::Create("Counter")->AddComponent<PressCounter>();
        });
    }
};

// The tray's middle is 162 px up on a 540 x 960 screen.
TEST_F(ScenePressTest, APressOnTheSceneIsHeardFromDownToUp) {
    toy.PressAt({270, 600});
    toy.DragTo({270, 500});
    // This drag ends on the tray and still counts as held, because the press began on the scene.
    toy.DragTo({270, 162});
    toy.Release();
    EXPECT_EQ(counter->downs, 1);
    // The press frame and the two drags are held, which makes 3; the release frame counts as up
    // and not as held.
    EXPECT_EQ(counter->helds, 3);
    EXPECT_EQ(counter->ups, 1);
}

// A glide's frame gives the points it passed through; a press, its own point only.
TEST_F(ScenePressTest, AHeldPressGivesThePathItMovedSinceTheLastFrame) {
    toy.PressAt({100, 600});
    ASSERT_EQ(counter->path.size(), 1u);
    EXPECT_FLOAT_EQ(counter->path[0].x, 100.0f);
    toy.DragTo({150, 600});
    // 50 px at a spacing of 10 gives 110, 120, 130, 140 and 150. The start at 100 was given the
    // frame before and is not repeated.
    ASSERT_EQ(counter->path.size(), 5u);
    EXPECT_FLOAT_EQ(counter->path.front().x, 110.0f);
    EXPECT_FLOAT_EQ(counter->path.back().x, 150.0f);
    toy.Release();
    EXPECT_TRUE(counter->path.empty());
    toy.PressAt({400, 600});
    EXPECT_EQ(counter->path.size(), 1u) << "a new press does not glide from where the last one ended";
}

TEST_F(ScenePressTest, APressThatBeginsOverTheUiIsNotHeardEvenOverTheScene) {
    toy.PressAt({270, 162});
    toy.DragTo({270, 600});
    toy.DragTo({270, 700});
    toy.Release();
    EXPECT_EQ(counter->downs + counter->helds + counter->ups, 0);
    // The next press on the scene is heard again.
    toy.Tap({270, 600});
    EXPECT_EQ(counter->downs, 1);
    EXPECT_EQ(counter->ups, 1);
}

}  // namespace
}  // namespace toykit
