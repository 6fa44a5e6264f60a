/*
 * Checks the scene harness itself by feeding it fingers, keys, tilt, shakes and text scripts and
 * reading what arrives inside the scene. A probe component writes down its input each frame, and a
 * button on a canvas counts clicks. The tests compare those records with the steps they asked for,
 * frame by frame where the order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace toykit {
namespace {

// What a toy reads of its input, written down every frame.
struct Probe : tb::Component {
    // One entry a frame, empty when nothing happened, so the number of entries is also the number
    // of frames run.
    std::vector<std::string> frames;
    std::vector<tb::Vector3> readings;
    int clicks = 0;
    void Update() override {
        std::string frame;
        for (const tb::Touch& t : tb::Input::Touches()) {
            // Written as finger:phase, with 0 for began, 1 moved, 2 stationary and 3 ended; finger
            // 1 lifting reads "1:3 ".
            frame += std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) + " ";
        }
        if (tb::Input::GetKeyDown(tb::KeyCode::Space)) frame += "space ";
        frames.push_back(frame);
        readings.push_back(tb::Input::Acceleration());
    }
};

class HarnessInput : public ::testing::Test {
protected:
    void SetUp() override {
        toy.Load("probe", [this](tb::Scene&) {
            tb::SceneObject* cam = tb::SceneObject::Create("Camera");
            cam->SetTag("MainCamera");
            cam->GetTransform().SetPosition({0, 0, -10});
            cam->AddComponent<tb::Camera>();
            probe = tb::SceneObject::Create("Probe")->AddComponent<Probe>();
            tb::Canvas* canvas = ToyUi::MakeCanvas("Canvas");
            tb::Button* button = ToyUi::PictureButton("Button", &canvas->GetTransform(), {300, 400}, 160,
                                                      tb::Color::white(), nullptr);
            // The listener captures this local pointer by value, so it does not need the fixture.
            Probe* p = probe;
            button->onClick.AddListener(p, [p] { ++p->clicks; });
        });
        // Drops frames run while loading, so the expected lists start at the test's first step.
        // The readings stay, as the first check needs one.
        probe->frames.clear();
    }

    ToySceneHarness toy{{.managers = false}};
    Probe* probe = nullptr;
};

TEST_F(HarnessInput, FingersKeysTiltAndShakeReachTheToyThroughTheDriver) {
    EXPECT_EQ(probe->readings.back(), tb::Vector3(0, -1, 0)) << "upright until told otherwise";
    ASSERT_TRUE(toy.Touch({{0, tb::TouchPhase::Began, {100, 100}}, {1, tb::TouchPhase::Began, {300, 100}}}));
    ASSERT_TRUE(toy.Touch(1, tb::TouchPhase::Ended, {300, 120}));
    ASSERT_TRUE(toy.Key(tb::KeyCode::Space, true));
    ASSERT_TRUE(toy.Touch(0, tb::TouchPhase::Ended, {100, 100}));
    // Each call ran one frame. Finger 0 is not named in the second and third calls, yet it is
    // still down and so reads as stationary.
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"0:0 1:0 ", "0:2 1:3 ", "0:2 space ", "0:3 "}));

    probe->frames.clear();
    ASSERT_TRUE(toy.Swipe({0, 0}, {100, 0}, 0.05f, 3));
    // A swipe of 0.05 s is three moves of 1/60 s, with a frame for the press before them and one
    // for the release after. The last argument is the finger's id.
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"3:0 ", "3:1 ", "3:1 ", "3:1 ", "3:3 "}));

    ASSERT_TRUE(toy.Tilt({0.5f, -0.8f, 0.0f}));
    EXPECT_EQ(tb::Input::Acceleration(), tb::Vector3(0.5f, -0.8f, 0.0f));
    probe->readings.clear();
    ASSERT_TRUE(toy.Shake(0.1f));
    ASSERT_GE(probe->readings.size(), 6u);
    // Leaves out the last reading, which is checked below: after the shake the earlier tilt must
    // be back. Writing i + 1 < size also avoids wrapping below zero on an empty list.
    for (std::size_t i = 0; i + 1 < probe->readings.size(); ++i)
        EXPECT_GE(probe->readings[i].Magnitude(), 4.5f);
    EXPECT_EQ(probe->readings.back(), tb::Vector3(0.5f, -0.8f, 0.0f));
}

TEST_F(HarnessInput, AUiElementsScreenPointIsWhereATapClicksIt) {
    const tb::Vector2 at = toy.ScreenPointOf("Canvas/Button");
    EXPECT_GT(at.x, 0.0f);
    toy.Tap(at);
    EXPECT_EQ(probe->clicks, 1);
    // The same tap as a text script, one step a line, so the count goes from 1 to 2.
    ASSERT_TRUE(toy.Play("touch 0 began " + std::to_string(at.x) + " " + std::to_string(at.y) +
                         "\ntouch 0 ended " + std::to_string(at.x) + " " + std::to_string(at.y)));
    EXPECT_EQ(probe->clicks, 2);

    // Catches the messages of the failures below so they can be read. These steps come last
    // because a failed driver refuses whatever follows.
    tb::ScopedLogCapture log;
    EXPECT_EQ(toy.ScreenPointOf("Canvas/Nothing"), tb::Vector2(0, 0));
    EXPECT_FALSE(toy.Play("tap 1"));
    EXPECT_FALSE(toy.Click("Canvas/Nothing"));
    // A failed driver runs nothing more, and says so.
    EXPECT_FALSE(toy.Key(tb::KeyCode::A, true));
    EXPECT_TRUE(log.Contains("earlier step"));
}

}  // namespace
}  // namespace toykit
