/*
 * Runs the shell from its home screen and drives the dialogs through DialogManager while test time
 * is stepped forward. Tests start a show or a hide, step to points inside and past the animation,
 * and check the root's active flag, the panel's scale and the callbacks there. The waits therefore
 * depend on the animation lengths: 0.35 s to show and 0.15 s to hide the rate and message dialogs,
 * 0.1 s and 0.25 s for the text pop-up. Changing one of those lengths means revisiting the waits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/settings/BuildSettings.h"
#include "platform/base/testing/ParamName.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/common/UiParticles.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogMessageParam.h"
#include "shell/dialogs/DialogTextPopUp.h"
#include "shell/dialogs/DialogTextPopUpParam.h"
#include "shell/dialogs/Dialog_Message.h"
#include "shell/dialogs/Dialog_Rate.h"
#include "shell/testing/ShellTest.h"

namespace {

// DialogManager builds its dialogs when it is created, so once the home screen is up these getters
// work even for a dialog that has not been shown yet.
class DialogTest : public ShellTest {
protected:
    void SetUp() override { BootToHome(); }

    Dialog_Rate* Rate() const { return Dialogs()->Dialog<Dialog_Rate>(DialogIndex::DialogRate); }
    DialogTextPopUp* PopUp() const {
        return Dialogs()->Dialog<DialogTextPopUp>(DialogIndex::DialogTextPopUp);
    }
    Dialog_Message* Message() const { return Dialogs()->Dialog<Dialog_Message>(DialogIndex::DialogMessage); }
    // The root's own active flag stays set through the hide animation, so a dialog that is still
    // shrinking counts as shown.
    static bool Shown(const BaseDialog* dialog) { return dialog->Owner().ActiveSelf(); }
    // Reads the scale from the object that carries the animation component, since that is the one
    // the show and hide tweens change.
    static float PanelScale(const BaseDialog* dialog) {
        return dialog->baseDialogAnimation->GetTransform().LocalScale().x;
    }
    void ShowPopUp(const std::string& text) {
        auto param = std::make_shared<DialogTextPopUpParam>();
        param->message = text;
        Dialogs()->ShowDialog(DialogIndex::DialogTextPopUp, param);
    }
};

// The default show used to stop every tween of the game; a motion that was running then never
// completed, and the home settings button stayed dead for the rest of the run.
TEST_F(DialogTest, ShowingTheRateDialogLeavesTheGamesOtherTweensRunning) {
    Start()->OnClickSetting();
    bool otherDone = false;
    // This tween needs 0.2 s and the wait below is 0.4 s, so a flag still false afterwards means
    // that showing the dialog stopped it.
    tb::Tweens::Value(0, 1, 0.2f, [](float) {}).OnComplete([&] { otherDone = true; });
    Dialogs()->ShowDialog(DialogIndex::DialogRate);
    Seconds(0.4f);
    EXPECT_TRUE(otherDone);
    // The flag is set only while the list is moving, so false here means the motion reached its
    // completion.
    EXPECT_FALSE(Start()->IsShowingList()) << "the settings list finished opening";
    EXPECT_EQ(Start()->_rectList->SizeDelta(), StartView::kListOpen);
    EXPECT_TRUE(Start()->btn_Vibration->Owner().ActiveSelf());
    Start()->OnClickSetting();
    Seconds(0.3f);
    EXPECT_FALSE(Start()->_rectList->Owner().ActiveSelf()) << "and the settings button still answers";
    EXPECT_FLOAT_EQ(PanelScale(Rate()), 1.0f);
}

TEST_F(DialogTest, TheRateDialogGrowsIn35HundredthsAndShrinksOutIn15) {
    int shownCalls = 0;
    Dialogs()->ShowDialog(DialogIndex::DialogRate, nullptr, [&](std::any) { ++shownCalls; });
    EXPECT_TRUE(Shown(Rate()));
    EXPECT_EQ(Dialogs()->CurrentDialog(), Rate());
    // 0.3 s is still inside the 0.35 s show; the next 0.1 s brings the total to 0.4 s and passes
    // its end.
    Seconds(0.3f);
    EXPECT_EQ(shownCalls, 0);
    Seconds(0.1f);
    EXPECT_EQ(shownCalls, 1);
    EXPECT_FLOAT_EQ(PanelScale(Rate()), 1.0f);

    bool hidden = false;
    Dialogs()->HideDialog(DialogIndex::DialogRate, [&] { hidden = true; });
    // The current dialog is cleared as soon as the hide starts, while the object stays active
    // until the 0.15 s animation is over.
    EXPECT_EQ(Dialogs()->CurrentDialog(), nullptr);
    Seconds(0.1f);
    EXPECT_TRUE(Shown(Rate()));
    Seconds(0.1f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(Shown(Rate()));
    EXPECT_EQ(Dialogs()->ShownCount(), 0u);
}

TEST_F(DialogTest, TheStarSliderSnapsToWholeStarsAndBurstsOnceWhenTheRatingGoesUp) {
    Dialogs()->ShowDialog(DialogIndex::DialogRate);
    Seconds(0.4f);
    tb::Slider* stars = Rate()->_sliderStar.Get();
    // Sets up a one-star rating without running the slider's handler, so previousRate has to be
    // set by hand to match and no burst is counted yet.
    stars->SetValueWithoutNotify(0.2f);
    Rate()->previousRate = 0.2f;
    const int bursts = Rate()->uiParticles->PlayCount();
    stars->SetValue(0.5f);
    EXPECT_FLOAT_EQ(stars->Value(), 0.6f);
    EXPECT_FLOAT_EQ(Rate()->previousRate, 0.6f);
    EXPECT_EQ(Rate()->uiParticles->PlayCount(), bursts + 1);
    const float starsWidth = stars->Rect()->Rect().width;
    // A rating of 0.6 ends at the third of five stars, whose centre lies at (3 - 0.5) / 5 = 0.5 of
    // the slider's width.
    auto* burst = static_cast<tb::RectTransform*>(&Rate()->uiParticles->GetTransform());
    EXPECT_NEAR(burst->AnchoredPosition().x, starsWidth * 0.5f, 0.01f) << "the burst is on the third star";
    stars->SetValue(0.3f);
    EXPECT_FLOAT_EQ(stars->Value(), 0.4f);
    EXPECT_EQ(Rate()->uiParticles->PlayCount(), bursts + 1) << "no burst when the rating goes down";
    // Snapping goes up to the next whole star and gives at least one: 0 becomes 0.2 and 0.41
    // becomes 0.6, while 0.8 is already four stars and stays.
    for (const auto& [in, out] : {std::pair{0.0f, 0.2f}, {0.81f, 1.0f}, {0.8f, 0.8f}, {0.41f, 0.6f}}) {
        EXPECT_FLOAT_EQ(Dialog_Rate::Snap(in), out) << in;
    }
}

// The stars are given as a slider value, 0.2 for each; store tells whether the store page or the
// feedback form is expected.
struct RateCase {
    float stars;
    bool store;
};

class RateLinkTest : public DialogTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateLinkTest, RatingClosesTheDialogFirstThenOpensTheLinkAfterTheStarsAndRecordsIt) {
    const RateCase c = GetParam();
    Dialogs()->ShowDialog(DialogIndex::DialogRate);
    Seconds(0.4f);
    // Plants a known last address, so the check right after the click can tell that no link has
    // been opened yet.
    tb::Application::OpenURL("about:blank");
    Rate()->_sliderStar->SetValue(c.stars);
    Rate()->RateOnclick();
    EXPECT_TRUE(DataAPIController::Instance()->GetPlayerInfo()->israte);
    EXPECT_NE(StoredText().find("\"israte\":true"), std::string::npos) << "saved at once";
    EXPECT_EQ(tb::Application::LastOpenedUrl(), "about:blank") << "the dialog closes first";
    // Outlasts the 0.15 s hide, after which the link is opened.
    Seconds(0.2f);
    EXPECT_FALSE(Shown(Rate()));
    const BuildSettings& settings = BuildSettings::Current();
    EXPECT_EQ(tb::Application::LastOpenedUrl(), c.store ? settings.StoreLink() : settings.FeedbackLink());
}

// 0.6 and 0.8 sit on either side of the limit: three stars still lead to the feedback form, four
// to the store.
INSTANTIATE_TEST_SUITE_P(Stars, RateLinkTest,
                         ::testing::Values(RateCase{0.6f, false}, RateCase{0.8f, true}, RateCase{1.0f, true},
                                           RateCase{0.2f, false}),
                         [](const auto& p) { return tb::test::ParamName("Stars", p.param.stars); });

TEST_F(DialogTest, ClosingTheRateDialogRecordsNothing) {
    Dialogs()->ShowDialog(DialogIndex::DialogRate);
    Seconds(0.4f);
    // Clicks the button by its path in the scene, so the template's wiring is tested along with
    // the handler.
    Click("BootMgr/DialogManager/DialogRate/Panel/ButtonClose");
    Seconds(0.2f);
    EXPECT_FALSE(Shown(Rate()));
    EXPECT_FALSE(DataAPIController::Instance()->GetPlayerInfo()->israte);
}

TEST_F(DialogTest, TheTextPopUpFloatsUp200UnitsOver15SecondsThenFadesOutIn25Hundredths) {
    ShowPopUp("Rewarded video is not ready!");
    DialogTextPopUp* popUp = PopUp();
    EXPECT_EQ(popUp->_textPopUp->GetText(), "Rewarded video is not ready!");
    const float startY = popUp->AnchorStart().y;
    auto* group = popUp->GetComponent<tb::CanvasGroup>();
    // The 0.1 s fade in plus one frame at 60 frames per second, enough to finish the fade while
    // the text has hardly moved.
    Seconds(0.1f + 1.0f / 60);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_NEAR(popUp->_rectText->AnchoredPosition().y, startY, 5.0f) << "the float has only begun";
    // Half of the 1.5 s float: out-quadratic gives 1 - 0.5 * 0.5 = 0.75 of the way, about 150 of
    // the 200 units, where a linear motion would be near 100.
    Seconds(0.75f);
    EXPECT_GT(popUp->_rectText->AnchoredPosition().y, startY + 100)
        << "out-quadratic: past halfway at half time";
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(popUp->_rectText->AnchoredPosition().y, startY + 200);
    EXPECT_TRUE(Shown(popUp));
    // Covers the 0.25 s fade out that the pop-up starts by itself when the float ends.
    Seconds(0.3f);
    EXPECT_FALSE(Shown(popUp));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);

    ShowPopUp("again");
    EXPECT_FLOAT_EQ(popUp->_rectText->AnchoredPosition().y, startY) << "a new pop-up starts from the bottom";
}

TEST_F(DialogTest, APopUpOverTheRateDialogWaitsForTheRateDialogToShrinkOut) {
    Dialogs()->ShowDialog(DialogIndex::DialogRate);
    Seconds(0.4f);
    ShowPopUp("hello");
    // The rate dialog is 0.1 s into its 0.15 s hide, so the pop-up has to be still waiting;
    // another 0.1 s lets it take over.
    Seconds(0.1f);
    EXPECT_TRUE(Shown(Rate()));
    EXPECT_FALSE(Shown(PopUp()));
    Seconds(0.1f);
    EXPECT_FALSE(Shown(Rate()));
    EXPECT_TRUE(Shown(PopUp()));
    EXPECT_EQ(Dialogs()->CurrentDialog(), PopUp());
    EXPECT_EQ(Dialogs()->ShownCount(), 1u);
}

TEST_F(DialogTest, TheMessageDialogShowsItsActionButtonOnlyWithACallback) {
    // The callback is left empty, which is what keeps the action button hidden.
    auto plain = std::make_shared<DialogMessageParam>();
    plain->_title = "Hello";
    plain->_bodyText = "Body";
    Dialogs()->ShowDialog(DialogIndex::DialogMessage, plain);
    Seconds(0.4f);
    EXPECT_EQ(Message()->_txt_Title->GetText(), "Hello");
    EXPECT_EQ(Message()->_txt_Body->GetText(), "Body");
    EXPECT_FALSE(Message()->btn_Action->Owner().ActiveSelf());
    EXPECT_TRUE(Message()->btn_Close->Owner().ActiveSelf());
    Message()->btn_Close->Click();
    Seconds(0.2f);
    EXPECT_FALSE(Shown(Message()));

    // The same dialog object is used again, so this also shows that the button hidden by the first
    // setup is turned back on.
    int actions = 0;
    auto withAction = std::make_shared<DialogMessageParam>();
    withAction->callBack = [&] { ++actions; };
    Dialogs()->ShowDialog(DialogIndex::DialogMessage, withAction);
    Seconds(0.4f);
    ASSERT_TRUE(Message()->btn_Action->Owner().ActiveSelf());
    // The action runs during the click itself, before the dialog has finished hiding.
    Message()->btn_Action->Click();
    EXPECT_EQ(actions, 1);
    Seconds(0.2f);
    EXPECT_FALSE(Shown(Message()));
}

TEST_F(DialogTest, ShowingTheCurrentDialogAgainHidesItAndShowsItAgain) {
    Dialogs()->ShowDialog(DialogIndex::DialogRate);
    Seconds(0.4f);
    Dialogs()->ShowDialog(DialogIndex::DialogRate);
    Seconds(0.1f);
    EXPECT_LT(PanelScale(Rate()), 1.0f) << "shrinking first";
    // The hide and the new show need 0.15 + 0.35 = 0.5 s together; with the 0.1 s above, 0.6 s
    // have passed by now.
    Seconds(0.5f);
    EXPECT_TRUE(Shown(Rate()));
    EXPECT_FLOAT_EQ(PanelScale(Rate()), 1.0f);
    EXPECT_EQ(Dialogs()->ShownCount(), 1u);
}

}  // namespace
