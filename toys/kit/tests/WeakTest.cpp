/*
 * Checks that callbacks bound to a component stop once that component is destroyed, whether they
 * are held directly, by a tween or by a button, and that a class-wide instance pointer empties in
 * the same way. The owners write each call into one shared log, which the tests compare with the
 * calls they expect. An owner's life is ended by loading another scene or by destroying its
 * object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "toys/kit/ClassInstance.h"
#include "toys/kit/Weak.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace toykit {
namespace {

std::vector<std::string> gCalls;

class Owner : public tb::Component {
public:
    void Ping() { gCalls.push_back(Name() + ".Ping"); }
    // The number goes last: Take(2, "with") on the object "A" logs "A.with2".
    void Take(int n, const std::string& what) { gCalls.push_back(Name() + "." + what + std::to_string(n)); }
};

class WeakTest : public ::testing::Test {
protected:
    ToySceneHarness toy;
    // The log is global, but gtest constructs a new fixture for each test, so every test starts
    // with it empty.
    WeakTest() { gCalls.clear(); }
    // The returned pointer is good only until the next Load, which takes the owner away with its
    // scene.
    Owner* Make(const char* name) {
        toy.Load(name, [name](tb::Scene&) { tb::SceneObject::Create(name)->AddComponent<Owner>(); });
        return tb::FindObject(name)->GetComponent<Owner>();
    }
};

TEST_F(WeakTest, EveryFormCallsWhileTheOwnerLivesAndNoneAfter) {
    Owner* owner = Make("A");
    const std::function<void()> member = Weak(owner, &Owner::Ping);
    const std::function<void(int)> withOwner = Weak(owner, [](Owner& o, int n) { o.Take(n, "with"); });
    const std::function<void(int, const std::string&)> memberArgs = Weak(owner, &Owner::Take);
    const std::function<void()> guarded = Weak(owner, [] { gCalls.push_back("guarded"); });
    // The same four callables run before and after the load, so the owner's life is the only thing
    // that differs.
    auto callAll = [&] {
        member();
        withOwner(2);
        memberArgs(3, "args");
        guarded();
    };
    callAll();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A.Ping", "A.with2", "A.args3", "guarded"}));

    gCalls.clear();
    toy.Load("next", [](tb::Scene&) {});
    callAll();
    EXPECT_TRUE(gCalls.empty()) << "a callback kept past the scene load calls nothing";
}

TEST_F(WeakTest, ATweenCallbackIntoAToyLeftMidTweenIsDropped) {
    Owner* owner = Make("A");
    // Aimed at nothing the tween system knows of, so only the owner's life decides.
    tb::Tweens::Value(0.0f, 1.0f, 1.0f, Weak(owner, [](Owner& o, float) { o.Ping(); }))
        .OnComplete(Weak(owner, &Owner::Ping));
    toy.Step(2);
    EXPECT_FALSE(gCalls.empty());
    toy.Load("next", [](tb::Scene&) {});
    // Cleared after the load, so that only calls made once the owner is gone can fail the test.
    gCalls.clear();
    // Runs past the tween's 1 s length, so both the update and the completion callback would have
    // come due.
    toy.StepSeconds(1.5f);
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(WeakTest, OnClickBindsAButtonToItsOwnerOnly) {
    toy.Load("buttons", [](tb::Scene&) {
        tb::Canvas* canvas = ToyUi::MakeCanvas("Canvas");
        tb::SceneObject* o = tb::SceneObject::Create("Toy");
        auto* owner = o->AddComponent<Owner>();
        tb::Button* button =
            ToyUi::PictureButton("Go", &canvas->GetTransform(), {}, 200.0f, tb::Color::white(), nullptr);
        ToyUi::OnClick(button, owner, &Owner::Ping);
        ToyUi::OnClick(button, owner, [](Owner& self) { self.Take(1, "lambda"); });
        // Binding to a null button must be harmless; the log below shows that it adds no call.
        ToyUi::OnClick(static_cast<tb::Button*>(nullptr), owner, &Owner::Ping);
    });
    ASSERT_TRUE(toy.Click("Canvas/Go"));
    EXPECT_EQ(gCalls, (std::vector<std::string>{"Toy.Ping", "Toy.lambda1"}));
    gCalls.clear();
    // Only the owner goes. The button hangs under the canvas and still takes the second click,
    // which then reaches nobody.
    tb::Destroy(tb::FindObject("Toy"));
    toy.Step();
    ASSERT_TRUE(toy.Click("Canvas/Go"));
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(WeakTest, AClassInstanceReadsAsNoneOnceItGoesAndAnOldOneCannotClearANewOne) {
    // Static, so it outlives the scene loads below as a class-wide instance would.
    static ClassInstance<Owner> instance;
    Owner* first = Make("A");
    instance.Set(first);
    EXPECT_TRUE(instance.If([](Owner& o) { o.Ping(); }));
    // Nothing calls Clear here; the load alone must make the instance read as none.
    toy.Load("B", [](tb::Scene&) { tb::SceneObject::Create("B")->AddComponent<Owner>(); });
    EXPECT_FALSE(instance) << "the first visit's instance is gone";
    EXPECT_FALSE(instance.If([](Owner& o) { o.Ping(); }));

    Owner* second = tb::FindObject("B")->GetComponent<Owner>();
    tb::SceneObject* third = tb::SceneObject::Create("C");
    auto* newer = third->AddComponent<Owner>();
    instance.Set(second);
    instance.Set(newer);
    // Clear names who is leaving and acts only if that is the current instance, so the order in
    // which old and new owners come and go does not matter.
    instance.Clear(second);
    EXPECT_EQ(instance.Get(), newer) << "a late Clear from the old instance leaves the new one";
    instance.Clear(newer);
    EXPECT_EQ(instance.Get(), nullptr);
    // Only the first If found an owner, so its ping is the only one logged.
    EXPECT_EQ(gCalls, std::vector<std::string>{"A.Ping"});
}

}  // namespace
}  // namespace toykit
