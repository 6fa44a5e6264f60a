/*
 * Checks a button's click listeners, its pointer handling and its clicks by object path. Each test
 * starts with a fresh canvas holding one button, then drives it through simulated input, direct
 * calls or the automator. Listeners record what ran, and the tests compare that record with the
 * expected order or count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace tb::testing {
namespace {

class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        // Centred on a 1080 x 1920 canvas, the button covers x 390 to 690 and y 900 to 1020, so
        // {540, 960} is its middle.
        image = MakeImage("ButtonPlay", &canvas->GetTransform(), {}, {300, 120});
        button = image->Owner().AddComponent<Button>();
        ui->UpdateLayout();
    }
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    // Names of the listeners in the order they ran.
    std::vector<std::string> calls;
};

TEST_F(ButtonTest, PersistentListenersSwitchOffAndBackOnByIndex) {
    for (const char* name : {"a", "b", "c"})
        button->onClick.AddPersistentListener([this, name] { calls.push_back(name); });
    const ListenerToken t = button->onClick.AddListener([this] { calls.push_back("runtime"); });
    // The index counts persistent listeners from zero, so 1 is "b". It keeps its place while off
    // and later runs between "a" and "c" again.
    button->onClick.SetPersistentListenerState(1, false);
    Tap({540, 960});
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "runtime"}));

    calls.clear();
    button->onClick.SetPersistentListenerState(1, true);
    EXPECT_TRUE(button->onClick.RemoveListener(t));
    // A token works once; the second removal finds nothing and reports false.
    EXPECT_FALSE(button->onClick.RemoveListener(t));
    Tap({540, 960});
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));

    // Clearing runtime listeners leaves the ones the UI was built with.
    calls.clear();
    button->onClick.AddListener([this] { calls.push_back("runtime2"); });
    button->onClick.RemoveAllListeners();
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ButtonTest, OwnedListenerIsDroppedWhenItsOwnerDies) {
    SceneObject* owner = SceneObject::Create("Owner");
    auto* ownerComponent = owner->AddComponent<CanvasGroup>();
    int hits = 0;
    // The listener is tied to this component's lifetime. CanvasGroup merely serves as a component
    // that can be destroyed.
    button->onClick.AddListener(ownerComponent, [&hits] { ++hits; });
    button->Click();
    Destroy(owner);
    // Lets the destruction take full effect before the next click.
    Frames();
    button->Click();
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(button->onClick.ListenerCount(), 0);
}

TEST_F(ButtonTest, ClickNeedsPressAndReleaseOverAnInteractableButton) {
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    MouseDown({540, 960});
    EXPECT_EQ(button->CurrentState(), Selectable::State::Pressed);
    // Gives the press transition time to finish, so the settled values can be compared.
    Frames(10);
    // The press scale and the pressed tint show while held.
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 0.95f, 1e-4f);
    EXPECT_LT(image->Tint().r, 0.9f);
    MouseUp({900, 100});  // released elsewhere: no click
    EXPECT_EQ(clicks, 0);
    Frames(10);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.0f, 1e-4f);

    // Still inside, near the corner: 140 of the 150 units to the side and 50 of the 60 up.
    Tap({540 + 140, 960 + 50});
    EXPECT_EQ(clicks, 1);

    // The group sits on the canvas, so this shows that an ancestor can disable the button while
    // the button's own flag is untouched.
    canvas->Owner().AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    Frames(10);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
    EXPECT_NEAR(image->Tint().a, button->Colors().disabled.a, 1e-4f);
}

TEST_F(ButtonTest, AutomationClicksByPathAndSaysWhyNot) {
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    std::string error;
    EXPECT_TRUE(engine.Automator().Click("Canvas/ButtonPlay", error)) << error;
    EXPECT_EQ(clicks, 1);

    EXPECT_FALSE(engine.Automator().Click("Canvas/Missing", error));
    EXPECT_EQ(error, "no object 'Canvas/Missing'");
    EXPECT_FALSE(engine.Automator().Click("Canvas", error));
    EXPECT_EQ(error, "object 'Canvas' has no Button");

    button->SetInteractable(false);
    EXPECT_FALSE(engine.Automator().Click("Canvas/ButtonPlay", error));
    EXPECT_EQ(error, "button 'Canvas/ButtonPlay' is not interactable");

    // Restored first, so that being inactive is the only reason left for the refusal.
    button->SetInteractable(true);
    button->Owner().SetActive(false);
    EXPECT_FALSE(engine.Automator().Click("Canvas/ButtonPlay", error));
    EXPECT_EQ(error, "button 'Canvas/ButtonPlay' is not active");
    // None of the refused clicks reached the listener.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tb::testing
