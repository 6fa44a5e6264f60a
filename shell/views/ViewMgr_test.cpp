/*
 * Checks the order and timing of view switches, using views that write each hook call into one
 * shared journal. The fixture registers a recording template for every configured view, then
 * creates a ViewMgr, which builds the views and starts fading the empty one in. Tests run the
 * engine for chosen times around the 0.2 s fades and compare the journal, the active flags and the
 * alphas. Since the first fade is already under way when a test starts, several tests let it end
 * and clear the journal first.
 */
#include "shell/views/ViewMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "shell/views/ViewConfig.h"
#include "shell/views/ViewRoot.h"

namespace {

using Journal = std::vector<std::string>;

// A view that notes each of its hooks in a journal the test reads.
class RecordingView : public BaseView {
public:
    Journal* journal = nullptr;
    void On_Setup(const ParamView*) override { Note("setup"); }
    void On_Show(std::any) override { Note("show"); }
    void On_Hide() override { Note("hide"); }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(std::string(ViewIndexName(viewIndex)) + " " + what);
    }
};

class ViewMgrTest : public ::testing::Test {
protected:
    // Declared before the engine, so it outlives the views that hold it.
    Journal journal;
    tb::Engine engine;
    ViewMgr* views = nullptr;

    ViewMgrTest() {
        tb::TweenSystem::Install(engine);
        for (ViewIndex index : ViewConfig::viewIndices) {
            // Registered before the ViewMgr exists, because it builds its views from these names
            // when created. Each test registers again, so the factories write to its own journal.
            tb::Resources::Register("View/" + std::string(ViewIndexName(index)),
                                    [this, index](tb::Transform* parent) {
                                        RecordingView* view = MakeViewRoot<RecordingView>(index, parent);
                                        view->journal = &journal;
                                        return &view->Owner();
                                    });
        }
        tb::BuildScope scope;
        tb::SceneObject* root = tb::SceneObject::CreateWith<tb::RectTransform>("ViewMgr");
        views = root->AddComponent<ViewMgr>();
        // The views are built under this anchor, so it has to be set inside the build scope that
        // creates the ViewMgr.
        views->anchorView = &root->GetTransform();
    }

    bool Active(ViewIndex index) const { return views->View(index)->Owner().ActiveSelf(); }
    float Alpha(ViewIndex index) const {
        return views->View(index)->GetComponent<tb::CanvasGroup>()->Alpha();
    }
};

TEST_F(ViewMgrTest, CreatesEveryViewInactiveAndFadesTheEmptyViewIn) {
    ASSERT_NE(views->View(ViewIndex::StartView), nullptr);
    ASSERT_NE(views->View(ViewIndex::PlayView), nullptr);
    EXPECT_FALSE(Active(ViewIndex::StartView));
    EXPECT_FALSE(Active(ViewIndex::PlayView));
    EXPECT_EQ(views->NowView(), views->View(ViewIndex::EmptyView));
    EXPECT_EQ(journal, (Journal{"EmptyView setup"}));
    engine.RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(Alpha(ViewIndex::EmptyView), 1.0f);
    EXPECT_EQ(journal.back(), "EmptyView show");
}

TEST_F(ViewMgrTest, ASwitchFadesOutThenSetsUpAndFadesInAndCallsBackOnceShown) {
    // Lets the first fade end, so that its late "EmptyView show" does not land in the cleared
    // journal.
    engine.RunSeconds(0.25f);
    journal.clear();
    int calls = 0;
    views->SwitchView(ViewIndex::StartView, nullptr, [&](std::any) { ++calls; });
    engine.RunSeconds(0.1f);
    EXPECT_TRUE(journal.empty()) << "nothing happens until the fade-out ends";
    EXPECT_TRUE(Active(ViewIndex::EmptyView));
    // 0.25 s after the switch: the fade-out ended at 0.2 s and the fade-in runs until about 0.4 s,
    // so the callback is still due.
    engine.RunSeconds(0.15f);
    EXPECT_FALSE(Active(ViewIndex::EmptyView));
    EXPECT_TRUE(Active(ViewIndex::StartView));
    // The old view's On_Hide comes after the new view's On_Setup.
    EXPECT_EQ(journal, (Journal{"StartView setup", "EmptyView hide"}));
    EXPECT_EQ(calls, 0);
    engine.RunSeconds(0.25f);
    EXPECT_EQ(journal.back(), "StartView show");
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(Alpha(ViewIndex::StartView), 1.0f);
}

TEST_F(ViewMgrTest, TwoSwitchesWithinAFadeBothFadeOutTheOldViewAndTheLaterOneEndsCurrent) {
    engine.RunSeconds(0.25f);
    journal.clear();
    std::vector<std::string> callbacks;
    views->SwitchView(ViewIndex::StartView, nullptr, [&](std::any) { callbacks.push_back("start"); });
    engine.RunSeconds(0.1f);
    views->SwitchView(ViewIndex::PlayView, nullptr, [&](std::any) { callbacks.push_back("play"); });
    // 0.22 s after the first switch, whose fade-out ended at 0.2 s. The second began at 0.1 s, so
    // its own fade-out lasts until about 0.3 s.
    engine.RunSeconds(0.12f);
    // The earlier continuation has shown its view; the later one's fade of the empty view runs on.
    EXPECT_EQ(views->NowView(), views->View(ViewIndex::StartView));
    EXPECT_TRUE(Active(ViewIndex::StartView));
    engine.RunSeconds(0.1f);
    EXPECT_EQ(views->NowView(), views->View(ViewIndex::PlayView));
    EXPECT_FALSE(Active(ViewIndex::StartView)) << "the later continuation deactivates the view current then";
    EXPECT_FALSE(Active(ViewIndex::EmptyView));
    EXPECT_TRUE(Active(ViewIndex::PlayView));
    // StartView is inactive by now, but its fade-in still ends, so its On_Show and callback come
    // before PlayView's. EmptyView is hidden twice because both switches faded it out.
    engine.RunSeconds(0.3f);
    EXPECT_EQ(journal, (Journal{"StartView setup", "EmptyView hide", "PlayView setup", "EmptyView hide",
                                "StartView show", "PlayView show"}));
    EXPECT_EQ(callbacks, (std::vector<std::string>{"start", "play"}));
}

TEST_F(ViewMgrTest, SwitchingToTheCurrentViewFadesItOutAndInWithEveryHook) {
    views->SwitchView(ViewIndex::StartView);
    engine.RunSeconds(0.5f);
    journal.clear();
    // With one view in both roles, its On_Setup runs before its own On_Hide, so whatever On_Hide
    // resets is reset after the setup.
    views->SwitchView(ViewIndex::StartView);
    engine.RunSeconds(0.5f);
    EXPECT_EQ(journal, (Journal{"StartView setup", "StartView hide", "StartView show"}));
    EXPECT_TRUE(Active(ViewIndex::StartView));
    EXPECT_FLOAT_EQ(Alpha(ViewIndex::StartView), 1.0f);
}

TEST_F(ViewMgrTest, HideCurrentViewHidesAtOnceAndCallsBackOnlyWhenAViewWasCurrent) {
    engine.RunSeconds(0.25f);
    journal.clear();
    int calls = 0;
    // The callback runs inside the call, which is why it is counted without running a frame.
    views->HideCurrentView([&](std::any) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(views->NowView(), nullptr);
    EXPECT_FALSE(Active(ViewIndex::EmptyView));
    EXPECT_TRUE(journal.empty()) << "no fade and no On_Hide";

    views->HideCurrentView([&](std::any) { ++calls; });
    EXPECT_EQ(calls, 1) << "with no current view nothing is called back";

    // There is no old view to fade out, so the setup runs within the call and no hide is noted.
    views->SwitchView(ViewIndex::PlayView);
    EXPECT_TRUE(Active(ViewIndex::PlayView)) << "with no current view the next one comes in at once";
    EXPECT_EQ(journal, (Journal{"PlayView setup"}));
}

TEST_F(ViewMgrTest, TheFadesRunOnUnscaledTime) {
    tb::Time::SetTimeScale(0);
    views->SwitchView(ViewIndex::StartView);
    // At 60 frames a second, 40 frames are about 0.67 s of unscaled time, enough for the 0.4 s
    // that both fades take.
    engine.RunFrames(40);
    tb::Time::SetTimeScale(1);
    EXPECT_EQ(views->NowView(), views->View(ViewIndex::StartView));
    EXPECT_FLOAT_EQ(Alpha(ViewIndex::StartView), 1.0f);
}

}  // namespace
