/*
 * Drives the play overlay in the fully booted headless shell and checks its calm meter, face icon,
 * settings list and home button. Feeds go in as kOnStressOut notifications through the Observer,
 * and the tests read the outcome from the view's own fields after running game time. Many checks
 * hang on timing: 0.05 s for a bar tween and 0.5 s for the hold after a feed. The shell has to be
 * at the home menu before a toy is entered, since that is done by clicking its tile.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/pattern/Observer.h"
#include "platform/base/testing/ParamName.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/common/UiParticles.h"
#include "shell/play/PlayView.h"
#include "shell/testing/ShellTest.h"

namespace {

class PlayViewTest : public ShellTest {
protected:
    void SetUp() override {
        BootToHome();
        // Has to follow the boot, since it works on the data controller and the ads control of the
        // running shell.
        NoInterstitialGap();
    }
    // One feed, then time for its 0.05 s bar tween to end (well inside the 0.5 s hold).
    void Feed(int times = 1) {
        for (int i = 0; i < times; ++i) {
            Observer::Instance().Notify(kOnStressOut);
            // The wait also keeps feeds from being lost: of notifications sent at frame rate, at
            // most twenty a second are counted.
            Seconds(0.1f);
        }
    }
    float Value() const { return Play()->ValueStress(); }
    bool Face(const std::shared_ptr<tb::UiSprite>& sprite) const {
        return Play()->_imgIcon->GetSprite() == sprite;
    }
    float MeterY() const { return Play()->_rectStressOut->AnchoredPosition().y; }
};

TEST_F(PlayViewTest, FeedsAddUpInSinglePrecisionAndAFullMeterSettlesAt97Hundredths) {
    PlayToy("ToyByIndex");
    PlayView* view = Play();
    EXPECT_EQ(Value(), 0.0f);
    EXPECT_TRUE(Face(view->_sprAngry));
    Feed(4);
    EXPECT_EQ(Value(), 0.1f) << "each feed reads the value its predecessor's tween reached";
    EXPECT_TRUE(Face(view->_sprSad));
    // 36 feeds of 0.025 make 0.9 on paper, but repeated float additions end just below it, so the
    // face changes one feed later, at about 0.925.
    Feed(32);
    EXPECT_LT(Value(), 0.9f);
    EXPECT_TRUE(Face(view->_sprLaugh)) << "36 feeds: just under 0.9";
    Feed(1);
    EXPECT_TRUE(Face(view->_sprRelax));
    Feed(3);
    EXPECT_LT(Value(), 1.0f);
    EXPECT_GT(Value(), 0.99f);
    // The sum is just under 1 here, so another 0.025 would give about 1.025; the meter falls back
    // to 0.97 rather than stopping at 1.
    Feed(1);
    EXPECT_EQ(Value(), 0.97f) << "the 41st feed passes 1";
    EXPECT_TRUE(Face(view->_sprRelax));
    // The bar's colour follows the value from the right colour through the middle to the left one.
    const tb::Color colour = view->_imgStressOut->GetColor();
    // The upper half of the range, 0.5 to 1, is stretched to 0 to 1: 0.97 gives 0.94, so the
    // colour is nearly the left one.
    const float t = (0.97f - 0.5f) * 2.0f;
    EXPECT_EQ(colour, view->_colorMiddle + (view->_colorLeft - view->_colorMiddle) * t);
    const tb::Vector2 at = view->_rectIcon->AnchoredPosition();
    EXPECT_NEAR(at.x, view->_anchorPosLeft.x + (view->_anchorPosRight.x - view->_anchorPosLeft.x) * 0.97f,
                1e-3f);
}

TEST_F(PlayViewTest, AToyNotifyingEveryFrameFeedsAtMostTwentyTimesASecond) {
    PlayToy("ToyByIndex");
    for (int frame = 0; frame < 60; ++frame) {
        Observer::Instance().Notify(kOnStressOut);
        Frames(1);
    }
    Seconds(0.1f);
    // Dividing by the size of one feed turns the value into a count. Even twenty feeds make only
    // 0.5, so the fall back from 1 to 0.97 cannot distort it.
    const int accepted = static_cast<int>(std::lround(Value() / Play()->_addStressOut));
    // At 60 frames a second, 0.05 s is three frames, hence at most 60 / 3 = 20 feeds; if each wait
    // slips to a fourth frame, 60 / 4 = 15 remain.
    EXPECT_LE(accepted, 20);
    EXPECT_GE(accepted, 15);
}

TEST_F(PlayViewTest, TheMeterHoldsForHalfASecondAfterAFeedThenDrainsEveryFrame) {
    PlayToy("ToyByIndex");
    Feed();
    const float fed = Value();
    EXPECT_FLOAT_EQ(fed, 0.025f);
    // With the 0.1 s spent in Feed this makes 0.45 s, just short of the hold.
    Seconds(0.35f);
    EXPECT_EQ(Value(), fed) << "no drain within 0.5 s of the last feed";
    EXPECT_TRUE(Play()->_isStressOut);
    Seconds(0.1f);
    EXPECT_FALSE(Play()->_isStressOut);
    Seconds(1.0f);
    // Each frame asks for 0.0001 less than the bar shows; as every request restarts the bar's
    // 0.05 s tween, the bar gets a little over half of each step.
    EXPECT_LT(Value(), fed - 30 * Play()->_stressOut);
    // Sixty steps of 0.0001 cap the loss at 0.006, while the check above wants more than half of
    // that, 0.003, gone.
    EXPECT_GE(Value(), fed - 60 * Play()->_stressOut - 1e-6f);
    Feed();
    const float refed = Value();
    Seconds(0.3f);
    EXPECT_EQ(Value(), refed) << "a new feed pauses the drain again";
}

TEST_F(PlayViewTest, AToyThatDoesNotFeedTheMeterKeepsItHiddenAndUndrained) {
    // This key unlocks the toy. SetUp has already booted once, so the key goes into the fixture's
    // store and a second boot brings up a home menu that starts with it.
    tb::Prefs::SetString("unlock_ToyByName", "unlock_ToyByName");
    BootToHome();
    PlayToy("ToyByName");
    EXPECT_FLOAT_EQ(MeterY(), PlayView::kMeterHiddenY);
    Feed(2);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Value(), 0.05f) << "the value still rises, out of sight, and does not drain";
    EXPECT_FLOAT_EQ(MeterY(), PlayView::kMeterHiddenY);
}

TEST_F(PlayViewTest, TheMeterSlidesInForAFeedingToyAndIsResetForEachToy) {
    PlayToy("ToyByIndex");
    EXPECT_FLOAT_EQ(MeterY(), PlayView::kMeterShownY);
    Feed(10);
    GoHome();
    PlayToy("ToyByIndex");
    EXPECT_EQ(Value(), 0.0f) << "each toy starts with an empty meter";
    EXPECT_TRUE(Face(Play()->_sprAngry));
}

TEST_F(PlayViewTest, TheFaceBurstPlaysOnlyWhenTheFaceChanges) {
    PlayToy("ToyByIndex");
    const int before = Play()->_parEffect->PlayCount();
    Feed(3);
    EXPECT_EQ(Play()->_parEffect->PlayCount(), before) << "still angry below 0.1";
    Feed(1);
    EXPECT_EQ(Play()->_parEffect->PlayCount(), before + 1);
    Feed(2);
    EXPECT_EQ(Play()->_parEffect->PlayCount(), before + 1);
}

struct HomeAdCase {
    int sessions;
    bool rated;
    bool adOnFirstToy;
};

class HomeButtonAdTest : public PlayViewTest, public ::testing::WithParamInterface<HomeAdCase> {
protected:
    // Boots nothing, as the session count and the rated flag must be in place first; the test body
    // sets them and then boots.
    void SetUp() override {}
};

TEST_P(HomeButtonAdTest, TheHomeButtonOffersAnInterstitialExceptOnTheFirstToyBeforeTheRateOffer) {
    const HomeAdCase c = GetParam();
    sessions = c.sessions;
    if (c.rated) {
        // This short run only records the rated flag; BootToHome then starts a new engine over the
        // same store.
        Launch();
        Frames(3);
        auto info = DataAPIController::Instance()->GetPlayerInfo();
        info->israte = true;
        DataAPIController::Instance()->UpdateInfo(info);
    }
    BootToHome();
    NoInterstitialGap();
    PlayToy("ToyByIndex");
    int before = ads->interstitials;
    GoHome();
    EXPECT_EQ(ads->interstitials - before, c.adOnFirstToy ? 1 : 0);
    // Puts away a rate dialog that going home may have brought up, with time to close before the
    // next tile is clicked.
    Dialogs()->HideDialog(DialogIndex::DialogRate);
    Seconds(0.3f);

    PlayToy("ToyByIndex");
    before = ads->interstitials;
    GoHome();
    EXPECT_EQ(ads->interstitials - before, 1) << "the second toy's home button always offers one";
}

INSTANTIATE_TEST_SUITE_P(Sessions, HomeButtonAdTest,
                         ::testing::Values(HomeAdCase{2, false, false}, HomeAdCase{3, false, true},
                                           HomeAdCase{2, true, true}),
                         [](const auto& p) {
                             return tb::test::ParamName("Session", p.param.sessions,
                                                        p.param.rated ? "Rated" : "");
                         });

TEST_F(PlayViewTest, TheHomeButtonHidesTheOverlayAtOnceAndShowsTheHomeViewOnceHomeIsIn) {
    PlayToy("ToyByIndex");
    Settings()->OnSoundChange = GameSettingMgr::SoundChangeCallback([] {}, nullptr);
    // A bare click rather than GoHome, because the checks that follow look at the state before any
    // frame has run.
    Click(kHomeButton);
    EXPECT_FALSE(Play()->Owner().ActiveSelf());
    EXPECT_EQ(Views()->NowView(), nullptr);
    EXPECT_FALSE(static_cast<bool>(Settings()->OnSoundChange)) << "the toy's sound callback is cleared";
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "Home"; }, 3));
    EXPECT_EQ(Views()->NowView(), nullptr) << "the home view waits for the overlay to go";
    ASSERT_TRUE(RunUntil([this] { return Current(ViewIndex::StartView); }, 3));
}

TEST_F(PlayViewTest, SwitchingAwayClosesAnOpenSettingsListAndLeavesAClosedOneClosed) {
    PlayToy("ToyByIndex");
    PlayView* view = Play();
    // Switching to the view already current still fades it out and in and runs its hooks; 0.6 s
    // covers both 0.2 s fades.
    Views()->SwitchView(ViewIndex::PlayView);
    Seconds(0.6f);
    EXPECT_FALSE(view->_rectList->Owner().ActiveSelf()) << "a closed list stays closed";

    view->OnClickSetting();
    Seconds(0.2f);
    ASSERT_TRUE(view->_rectList->Owner().ActiveSelf());
    Views()->SwitchView(ViewIndex::PlayView);
    Seconds(0.6f);
    EXPECT_FALSE(view->_rectList->Owner().ActiveSelf());
    EXPECT_FALSE(view->IsShowingList());
}

// The home button hides the overlay without its On_Hide, so the next toy's setup must close the
// list, whether it was left open or still unfolding.
TEST_F(PlayViewTest, ASettingsListLeftOpenDoesNotCarryIntoTheNextToy) {
    for (const float openFor : {0.3f, 0.05f}) {
        SCOPED_TRACE(openFor);
        PlayToy("ToyByIndex");
        Play()->OnClickSetting();
        Seconds(openFor);
        ASSERT_TRUE(Play()->_rectList->Owner().ActiveSelf());
        GoHome();
        PlayToy("ToyByIndex");
        PlayView* view = Play();
        EXPECT_FALSE(view->_rectList->Owner().ActiveSelf());
        EXPECT_EQ(view->_rectList->SizeDelta(), PlayView::kListClosed);
        EXPECT_FALSE(view->btn_Sound->Owner().ActiveSelf());
        EXPECT_FALSE(view->btn_Vibration->Owner().ActiveSelf());
        EXPECT_FALSE(view->IsShowingList());

        // If the view still took the list for open, this press would close it instead.
        view->OnClickSetting();
        Seconds(0.3f);
        EXPECT_TRUE(view->_rectList->Owner().ActiveSelf()) << "the next press opens it";
        EXPECT_TRUE(view->btn_Sound->Owner().ActiveSelf());
        EXPECT_TRUE(view->btn_Vibration->Owner().ActiveSelf());
        GoHome();
    }
}

TEST_F(PlayViewTest, TheOverlaysSwitchesFlipTheSettings) {
    PlayToy("ToyByIndex");
    Play()->OnClickSetting();
    Seconds(0.2f);
    Click("BootMgr/ViewMgr/PlayView/SafeArea/List/ButtonVibration");
    EXPECT_FALSE(Settings()->IsVibration());
    EXPECT_EQ(Play()->_iconVibration->GetSprite(), Play()->_sprite_Vibration_Off);
    Click("BootMgr/ViewMgr/PlayView/SafeArea/List/ButtonSound");
    EXPECT_FALSE(Settings()->IsSoundOn());
    EXPECT_EQ(Play()->_iconSound->GetSprite(), Play()->_sprite_Sound_Off);
}

}  // namespace
