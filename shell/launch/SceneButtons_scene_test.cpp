/*
 * Checks the scene's smaller controls on objects built by hand in the home scene: the plain scene
 * button, UIMain's loading calls, the tab switcher and the orbit camera. Fields are filled in
 * before a frame is run, because Start runs in the component's first frame. The camera test feeds
 * touches one frame at a time and compares angles with the idle orbit's result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "shell/launch/ButtonIcon.h"
#include "shell/launch/ButtonUI.h"
#include "shell/launch/CameraController.h"
#include "shell/launch/GameGopController.h"
#include "shell/launch/UIMain.h"
#include "shell/testing/ShellTest.h"

namespace {

class SceneButtonsTest : public ShellTest {
protected:
    void SetUp() override {
        BootToHome();
        NoInterstitialGap();
    }
};

TEST_F(SceneButtonsTest, APlainSceneButtonOffersAnInterstitialThenLoadsWithoutThePlayState) {
    tb::SceneObject* object = tb::SceneObject::Create("ButtonIcon");
    auto* button = object->AddComponent<tb::Button>();
    auto* icon = object->AddComponent<ButtonIcon>();
    icon->btn_Scene = button;
    // numberSceneChange keeps its -1, so the load goes by this name.
    icon->nameSceneChange = "ToyByName";
    // Runs Start, which needs btn_Scene already set; the click comes only after it.
    Frames(1);
    const int starts = Settings()->PlayNumber();
    const int before = ads->interstitials;
    button->Click();
    EXPECT_EQ(ads->interstitials, before + 1);
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "ToyByName"; }, 2));
    EXPECT_EQ(Settings()->PlayNumber(), starts) << "no play state";
    EXPECT_TRUE(Current(ViewIndex::StartView)) << "no view switch";
}

TEST_F(SceneButtonsTest, UIMainLoadsByTheButtonsIndexOrByName) {
    UIMain* main = UIMain::Instance();
    ASSERT_NE(main, nullptr);
    tb::SceneObject* object = tb::SceneObject::Create("Launch");
    auto* launch = object->AddComponent<ButtonUI>();
    // Only the index is set, so arriving at ToyByIndex proves that the index was used.
    launch->numberScene = kToyIndex;
    main->Func_Load_Scene(*launch);
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "ToyByIndex"; }, 2));
    UIMain::Instance();  // the home scene went with its UIMain
    Seconds(1.1f);
    // Build index 1 is the home scene, as the next wait confirms. It brings a new UIMain, so
    // Instance is asked again and main is not reused.
    Loading()->LoadSceneByIndex(1);
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "Home"; }, 3));
    UIMain::Instance()->Func_Load_Scene(std::string("ToyByName"));
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "ToyByName"; }, 2));
}

TEST_F(SceneButtonsTest, TheTabSwitcherShowsOneObjectOfItsGroup) {
    auto* tabs = tb::SceneObject::Create("Tabs")->AddComponent<GameGopController>();
    tb::SceneObject* a = tb::SceneObject::Create("A");
    tb::SceneObject* b = tb::SceneObject::Create("B");
    tb::SceneObject* c = tb::SceneObject::Create("C");
    tabs->lstGame = {a, b, c};
    tabs->OnActiveObject(b);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_FALSE(c->ActiveSelf());
    // Switched on without telling the switcher: if a repeated choice ran its loop again, this
    // object would be hidden.
    a->SetActive(true);
    tabs->OnActiveObject(b);
    EXPECT_TRUE(a->ActiveSelf()) << "choosing the shown object again changes nothing";
    tabs->OnActiveObject(c);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(c->ActiveSelf());
}

TEST_F(SceneButtonsTest, TheOrbitCameraTurnsWithASidewaysDragAndSlowlyByItself) {
    tb::SceneObject* target = tb::SceneObject::Create("Target");
    tb::SceneObject* camera = tb::SceneObject::Create("Camera");
    // Ten units from the target, the radius checked at the end.
    camera->GetTransform().SetPosition({0, 0, -10});
    auto* orbit = camera->AddComponent<CameraController>();
    orbit->target = &target->GetTransform();
    Views()->HideCurrentView();  // a finger on the home menu is over the UI and turns nothing
    Frames(10);                  // ten frames of the idle orbit, the first with Start
    const float idle = camera->GetTransform().EulerAngles().y;
    // 10 frames at 0.035 degrees each give 0.35.
    EXPECT_NEAR(idle, 0.35f, 0.02f);

    tb::InputSystem& input = engine->Input();
    input.FeedTouch(0, tb::TouchPhase::Began, {100, 100});
    // isRotate turns true before the idle step of this frame, so no idle turn is added and the
    // baseline holds.
    Frames(1);
    EXPECT_TRUE(orbit->isRotate);
    input.FeedTouch(0, tb::TouchPhase::Moved, {160, 100});
    Frames(1);
    // From x 100 to 160 is 60 pixels; in a 1/60 s frame at speed 2 that turns the camera 2
    // degrees.
    const float dragged = camera->GetTransform().EulerAngles().y - idle;
    EXPECT_NEAR(dragged, 60.0f / 60.0f * orbit->speed_, 0.05f) << "frame time x pixels x speed, to the right";
    // Now the step is -60 pixels, which turns it -2 degrees and cancels the first drag.
    input.FeedTouch(0, tb::TouchPhase::Moved, {100, 100});
    Frames(1);
    EXPECT_NEAR(camera->GetTransform().EulerAngles().y - idle, 0.0f, 0.05f) << "back to the left";
    // The idle orbit resumes in this frame, so the angles are compared before it.
    input.FeedTouch(0, tb::TouchPhase::Ended, {100, 100});
    Frames(1);
    EXPECT_FALSE(orbit->isRotate);
    const tb::Vector3 p = camera->GetTransform().Position();
    // The height is left out, since turning about the vertical axis cannot change it.
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.z * p.z), 10.0f, 1e-3f) << "it orbits the target";
}

}  // namespace
