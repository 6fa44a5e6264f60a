/*
 * Tests the home view in the running shell: the rate offer, the settings list with its switches,
 * the sliding scroll bar, and which toy tiles are built and drawn. Session numbers and toy
 * catalogues are set before the shell starts, because the view is built and shown from them during
 * the launch. After that the tests click, scroll or play a toy, let time pass and read the view's
 * public fields.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/base/testing/ParamName.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "shell/dialogs/Dialog_Rate.h"
#include "shell/home/StartView.h"
#include "shell/home/TileCulling.h"
#include "shell/testing/ShellTest.h"

namespace {

class StartViewTest : public ShellTest {
protected:
    bool RateOffered() const {
        // Compares against the rate dialog itself, so another dialog being up does not count as an
        // offer.
        return Dialogs()->CurrentDialog() == Dialogs()->Dialog(DialogIndex::DialogRate);
    }
    float ScrollX() const { return Start()->_rectScroll->AnchoredPosition().x; }
};

// One launch: the session number, whether the player has already rated, and whether the second
// showing should offer the dialog.
struct RateOfferCase {
    int sessions;
    bool rated;
    bool offered;
};

class RateOfferTest : public StartViewTest, public ::testing::WithParamInterface<RateOfferCase> {};

TEST_P(RateOfferTest, TheRateDialogIsOfferedOnTheSecondShowingOfAnEvenSessionUntilRated) {
    const RateOfferCase c = GetParam();
    sessions = c.sessions;
    Launch();
    Frames(3);
    // The rating has to be stored before the home view is shown, since On_Show reads the player's
    // data to decide on the offer.
    if (c.rated) {
        auto info = DataAPIController::Instance()->GetPlayerInfo();
        info->israte = true;
        DataAPIController::Instance()->UpdateInfo(info);
    }
    ASSERT_TRUE(RunUntil([this] { return Start()->isShow; }, 10));
    EXPECT_FALSE(RateOffered()) << "never on the first showing";
    // Opening a toy and coming back makes the home view show a second time.
    PlayToy("ToyByIndex");
    GoHome();
    Seconds(0.5f);
    EXPECT_EQ(RateOffered(), c.offered);
    // Clears the offer where there was one, so that the last check can only see a new one.
    Dialogs()->HideDialog(DialogIndex::DialogRate);
    Seconds(0.3f);
    PlayToy("ToyByIndex");
    GoHome();
    Seconds(0.5f);
    EXPECT_FALSE(RateOffered()) << "only the second showing of a run";
}

// Sessions 2 and 4 are even and lead to an offer, 3 is odd and does not, and a player who has
// rated gets none even in session 2.
INSTANTIATE_TEST_SUITE_P(Sessions, RateOfferTest,
                         ::testing::Values(RateOfferCase{2, false, true}, RateOfferCase{3, false, false},
                                           RateOfferCase{2, true, false}, RateOfferCase{4, false, true}),
                         [](const auto& p) {
                             return tb::test::ParamName("Session", p.param.sessions,
                                                        p.param.rated ? "Rated" : "");
                         });

TEST_F(StartViewTest, TheSettingsListOpensToItsSizeWithBothSwitchesAndClosesToNothing) {
    BootToHome();
    StartView* view = Start();
    view->OnClickSetting();
    view->OnClickSetting();  // ignored while the list moves
    // The list has finished moving within 0.2 s, which also clears the flag that made the second
    // click do nothing.
    Seconds(0.2f);
    EXPECT_FALSE(view->IsShowingList());
    EXPECT_EQ(view->_rectList->SizeDelta(), StartView::kListOpen);
    EXPECT_TRUE(view->_rectList->Owner().ActiveSelf());
    EXPECT_TRUE(view->btn_Sound->Owner().ActiveSelf());
    EXPECT_TRUE(view->btn_Vibration->Owner().ActiveSelf());
    EXPECT_EQ(view->btn_Vibration->GetTransform().LocalScale(), tb::Vector3::one());

    // This click is accepted because the opening has completed; the same handler now closes the
    // list.
    view->OnClickSetting();
    Seconds(0.2f);
    EXPECT_EQ(view->_rectList->SizeDelta(), StartView::kListClosed);
    EXPECT_FALSE(view->_rectList->Owner().ActiveSelf());
    EXPECT_FALSE(view->btn_Sound->Owner().ActiveSelf());
    EXPECT_FALSE(view->btn_Vibration->Owner().ActiveSelf());
}

TEST_F(StartViewTest, TheSoundSwitchFlipsTheSettingItsIconAndTheListener) {
    BootToHome();
    StartView* view = Start();
    view->OnClickSetting();
    Seconds(0.2f);
    ASSERT_TRUE(Settings()->IsSoundOn());
    // The switches are clicked through their scene paths, so the listeners that StartView::Start
    // adds are tested too.
    Click("BootMgr/ViewMgr/StartView/SafeArea/Header/List/ButtonSound");
    EXPECT_FALSE(Settings()->IsSoundOn());
    EXPECT_EQ(view->_iconSound->GetSprite(), view->_sprite_Sound_Off);
    EXPECT_FLOAT_EQ(tb::AudioListener::Volume(), 0.0f);
    Click("BootMgr/ViewMgr/StartView/SafeArea/Header/List/ButtonVibration");
    EXPECT_FALSE(Settings()->IsVibration());
    EXPECT_EQ(view->_iconVibration->GetSprite(), view->_sprite_Vibration_Off);
    Click("BootMgr/ViewMgr/StartView/SafeArea/Header/List/ButtonSound");
    EXPECT_TRUE(Settings()->IsSoundOn());
    EXPECT_FLOAT_EQ(tb::AudioListener::Volume(), 1.0f);
}

TEST_F(StartViewTest, TheScrollBarSlidesInWhileTheListMovesAndOut15SecondsAfterItStops) {
    std::vector<ToyEntry> many;
    // Twelve copies of one toy make the list long enough to scroll; with too few tiles there would
    // be nothing to move.
    for (int i = 0; i < 12; ++i) {
        ToyEntry toy = DefaultToys()[0];
        toy.displayName = "Toy " + std::to_string(i);
        many.push_back(toy);
    }
    ToyCatalogue::Set(many);
    BootToHome();
    EXPECT_FLOAT_EQ(ScrollX(), StartView::kScrollHiddenX);
    Start()->scrollRect->SetVelocity({0, 2000});
    // Two frames let Update notice the speed and start the slide, and 0.4 s then covers its 0.35
    // s.
    Frames(2);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(ScrollX(), StartView::kScrollShownX);
    // Uses the same limit of 0.01 below which the view takes the list as still, so the 1.5 s are
    // measured from about the moment the view starts to count.
    ASSERT_TRUE(RunUntil([this] { return std::abs(Start()->scrollRect->Velocity().y) <= 0.01f; }, 10));
    const float stopped = Now();
    // Waits for the bar to leave its shown position, which is the start of the slide out and not
    // its end.
    ASSERT_TRUE(RunUntil([this] { return ScrollX() != StartView::kScrollShownX; }, 5));
    EXPECT_NEAR(Now() - stopped, 1.5f, 0.1f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(ScrollX(), StartView::kScrollHiddenX);

    Start()->scrollRect->SetVelocity({0, 2000});
    // Five frames are too short for the 0.35 s slide, so On_Hide meets the bar on its way and has
    // to stop the tween as well as place the bar.
    Frames(5);
    Start()->On_Hide();
    EXPECT_FLOAT_EQ(ScrollX(), StartView::kScrollHiddenX) << "hidden for the next showing";
    EXPECT_FALSE(Start()->isShow);
}

TEST_F(StartViewTest, TilesScrolledFarOutOfSightAreNotDrawn) {
    std::vector<ToyEntry> many;
    for (int i = 0; i < 20; ++i) many.push_back(DefaultToys()[0]);
    ToyCatalogue::Set(many);
    BootToHome();
    auto* culling =
        tb::FindObject("BootMgr/ViewMgr/StartView/SafeArea/Scroll/Viewport")->GetComponent<TileCulling>();
    // All twenty tiles stay in the list; culling switches off only the body of those far out of
    // sight, so the first and last can be checked by their active flags.
    ASSERT_EQ(culling->tiles.size(), 20u);
    const int drawn = culling->DrawnCount();
    EXPECT_GT(drawn, 4);
    EXPECT_LT(drawn, 20);
    EXPECT_TRUE(culling->tiles.front().body->ActiveSelf());
    EXPECT_FALSE(culling->tiles.back().body->ActiveSelf());

    Start()->scrollRect->SetVerticalNormalizedPosition(0);  // the bottom of the list
    Frames(2);
    EXPECT_FALSE(culling->tiles.front().body->ActiveSelf());
    EXPECT_TRUE(culling->tiles.back().body->ActiveSelf());
    // The number drawn may differ a little between the two ends of the list, hence the margin of
    // 2.
    EXPECT_NEAR(culling->DrawnCount(), drawn, 2);
}

TEST_F(StartViewTest, OnlyToysWhoseSceneIsInTheBuildGetATile) {
    std::vector<ToyEntry> toys = DefaultToys();
    ToyEntry missing;
    missing.displayName = "Missing";
    missing.sceneName = "NotInThisBuild";
    // Placed between the other toys, so the test also shows that skipping an entry does not lose
    // the ones after it.
    toys.insert(toys.begin() + 1, missing);
    ToyCatalogue::Set(toys);
    BootToHome();
    EXPECT_NE(tb::FindObject(TilePath("ToyByIndex")), nullptr);
    EXPECT_NE(tb::FindObject(TilePath("ToyByName")), nullptr);
    EXPECT_EQ(tb::FindObject(TilePath("NotInThisBuild")), nullptr);
}

}  // namespace
