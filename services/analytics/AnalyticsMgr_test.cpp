/*
 * Checks the analytics hub end to end: a report made on the hub is compared with the text lines
 * the services recorded. StartHub builds the hub and runs the frame that makes its back-ends;
 * after that NewEvents() hands over the lines recorded since its last call, so a test drains it
 * before the part it wants to measure. Because forwarding is sequential, the expected lines also
 * fix the order engine, cloud, attribution. The remaining tests cover the cloud check being late
 * or failing, a back-end that throws, and the number formats the back-ends share.
 */
#include "services/analytics/AnalyticsMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/ScopedLogCapture.h"
#include "services/analytics/AnalyticsFormat.h"
#include "services/analytics/EngineAnalyticsMgr.h"
#include "services/testing/ServicesTest.h"

namespace {

using Lines = std::vector<std::string>;

// Tests that need a special set-up build the hub themselves and leave StartHub alone; they still
// store it in `hub`.
class AnalyticsMgrTest : public ServicesTest {
protected:
    // Set by StartHub or by the test itself, so it is null until then. The pointer does not own
    // the component, which belongs to its scene object.
    AnalyticsMgr* hub = nullptr;

    // The hub of the boot scene, at its first frame, with the cloud check done when `cloudReady`.
    void StartHub(AnalyticsType type = AnalyticsType::All, bool cloudReady = true) {
        // The order matters. The type has to be set, and the cloud check configured, before
        // RunFrames, because that frame makes the back-ends from `_currentType` and launches the
        // check. WaitForChecks can only come after it, once there is a check to wait for; without
        // the wait, a cloud report could run before the flag is set and be dropped, making the
        // expected lines depend on timing.
        hub = tb::SceneObject::Create("AnalyticsMgr")->AddComponent<AnalyticsMgr>();
        hub->_currentType = type;
        if (!cloudReady) tb::sdk::CloudAnalytics::Configure({tb::sdk::DependencyStatus::Available, 60.0});
        engine->RunFrames(1);
        if (cloudReady) tb::sdk::CloudAnalytics::WaitForChecks();
    }
};

// Covers each value of AnalyticsType: the three single choices give one back-end and All gives
// three.
TEST_F(AnalyticsMgrTest, EachChoiceMakesItsBackEndsInForwardingOrder) {
    struct Case {
        AnalyticsType type;
        std::size_t count;
    };
    for (const Case& c : {Case{AnalyticsType::CloudEvents, 1}, Case{AnalyticsType::EngineEvents, 1},
                          Case{AnalyticsType::Attribution, 1}, Case{AnalyticsType::All, 3}}) {
        // A new hub for each case, since the back-ends are made once at its first frame and a
        // later change of `_currentType` alone is not what is tested here.
        AnalyticsMgr* mgr = tb::SceneObject::Create("Hub")->AddComponent<AnalyticsMgr>();
        mgr->_currentType = c.type;
        EXPECT_TRUE(mgr->dicAnalytics().empty()) << "nothing before the first frame";
        engine->RunFrames(1);
        // ASSERT rather than EXPECT, because the loop below indexes up to c.count and would read
        // past the end of a shorter list.
        ASSERT_EQ(mgr->dicAnalytics().size(), c.count);
        // The keys count up from 0 in the order of adding: a single choice has just key 0, All has
        // 0, 1 and 2.
        for (std::size_t i = 0; i < c.count; ++i)
            EXPECT_EQ(mgr->dicAnalytics()[i].first, static_cast<int>(i));
        // Removes this hub and runs a frame before the next case adds its own, as the hub is a
        // singleton component.
        tb::Destroy(&mgr->Owner());
        engine->RunFrames(1);
    }
    // No frame is run for this one, so the value read is the member's default and not something
    // Start could have changed.
    EXPECT_EQ(tb::SceneObject::Create("Fresh")->AddComponent<AnalyticsMgr>()->_currentType,
              AnalyticsType::EngineEvents)
        << "the constructor's choice";
}

// The operations the game calls, through the hub of the boot scene (All), and what each service
// receives, in order.
TEST_F(AnalyticsMgrTest, TheGamesReportsBecomeEachServicesEvents) {
    StartHub();
    struct Case {
        const char* what;
        std::function<void(AnalyticsMgr&)> call;
        Lines expected;
    };
    // Each expected line is the service, the event name and its parameters as JSON. The same
    // report differs by service: 7 seconds in a toy is "07.00" for engine and cloud but "7" for
    // attribution, and the cloud carries it under "success" of level_end. A service with no line
    // for a case must stay silent; "event_play_7", for instance, is no multiple of five, so
    // attribution skips it and the cloud alone records it.
    const std::vector<Case> cases = {
        {"level start",
         [](AnalyticsMgr& h) { h.Analytics_SendEvent_LevelStart("Poppop"); },
         {R"(engine LevelStart {"LevelName":"Poppop"})", R"(cloud level_start {"level_name":"Poppop"})",
          R"(attribution LevelStart {"game_id":"Poppop"})"}},
        {"time in a toy",
         [](AnalyticsMgr& h) { h.Analytics_SendEvent_LevelTimePlay("Poppop", 7); },
         {R"(engine Level_End {"LevelName":"Poppop","TimePlay":"07.00"})",
          R"(cloud level_end {"level_name":"Poppop","success":"07.00"})",
          R"(attribution Level_End {"game_id":"Poppop","time_play":"7"})"}},
        {"a long stay",
         [](AnalyticsMgr& h) { h.Analytics_SendEvent_LevelTimePlay("Fluid", 125); },
         {R"(engine Level_End {"LevelName":"Fluid","TimePlay":"125.00"})",
          R"(cloud level_end {"level_name":"Fluid","success":"125.00"})",
          R"(attribution Level_End {"game_id":"Fluid","time_play":"125"})"}},
        {"variant",
         [](AnalyticsMgr& h) { h.Analytics_SendEvent_TypePlay("Squishy", "Cat"); },
         {R"(engine Type_Play {"LevelName":"Squishy","Type":"Cat"})",
          R"(cloud select_content {"level_name":"Squishy","content_type":"Cat"})",
          R"(attribution Type_Play {"game_id":"Squishy","game_type_id":"Cat"})"}},
        {"milestone",
         [](AnalyticsMgr& h) { h.Analytics_SendEvent_Custom("event_play_60"); },
         {"cloud event_play_60 {}", "attribution event_play_60 {}"}},
        {"no milestone",
         [](AnalyticsMgr& h) { h.Analytics_SendEvent_Custom("event_play_7"); },
         {"cloud event_play_7 {}"}},
        {"reward offer",
         [](AnalyticsMgr& h) { h.Analytics_SendEvent_RewardType("event_watch_reward", "Poppop", "lock_a"); },
         {R"(cloud event_watch_reward {"event_watch_reward":"event_watch_reward","TypePlay":"Poppop","GameTypeID":"lock_a"})",
          R"(attribution click_rv_option {"rv_click":"rv_click","game_id":"Poppop","game_type_id":"lock_a"})"}},
        {"reward begin",
         [](AnalyticsMgr& h) { h.Analytics_SendEvent_RewardType("watch_rv_begin", "Poppop", "lock_a"); },
         {R"(cloud watch_rv_begin {"watch_rv_begin":"watch_rv_begin","TypePlay":"Poppop","GameTypeID":"lock_a"})",
          R"(attribution watch_rv_begin {"rv_state":"rv_begin","game_id":"Poppop","game_type_id":"lock_a"})"}},
        {"any other reward",
         [](AnalyticsMgr& h) { h.Analytics_SendEvent_RewardType("something", "Poppop", "lock_a"); },
         {R"(cloud something {"something":"something","TypePlay":"Poppop","GameTypeID":"lock_a"})",
          R"(attribution watch_rv_finish {"rv_state":"rv_finish","game_id":"Poppop","game_type_id":"lock_a"})"}},
        {"impression",
         [](AnalyticsMgr& h) {
             // EUR goes in and USD is expected, as the cloud back-end ignores the caller's
             // currency. One impression gives two cloud events with equal parameters, and neither
             // of the other services records it.
             h.Analytics_SendEvent_ViewAds(0.25, "EUR", "tamblo_mediation", "Net", "f16947ccf25ec84d",
                                           "INTER");
         },
         {R"(cloud ad_impression2 {"ad_platform":"tamblo_mediation","ad_source":"Net","ad_unit_name":"f16947ccf25ec84d","ad_format":"INTER","value":0.25,"currency":"USD"})",
          R"(cloud ad_impression {"ad_platform":"tamblo_mediation","ad_source":"Net","ad_unit_name":"f16947ccf25ec84d","ad_format":"INTER","value":0.25,"currency":"USD"})"}},
        {"click",
         [](AnalyticsMgr& h) { h.Analytics_SendEvent_ClickAds(0.25, "USD", "p", "s", "u", "INTER"); },
         {}},
        {"revenue",
         [](AnalyticsMgr& h) {
             // Ad revenue is recorded by attribution alone, with the fields of the struct passed
             // through unchanged.
             h.Analytics_SendEvent_AdRevenue(
                 {"mediation_sdk", 0.004, "USD", "Net", "f16947ccf25ec84d", "home"});
         },
         {R"(attribution ad_revenue {"source":"mediation_sdk","revenue":0.004,"currency":"USD","network":"Net","ad_unit":"f16947ccf25ec84d","placement":"home"})"}},
    };
    // Throws away whatever starting the hub recorded, so the first case is compared with its own
    // events only.
    NewEvents();
    // All cases share one hub. Each NewEvents() call empties the record for the next case, so one
    // wrong case does not spoil those after it.
    for (const Case& c : cases) {
        c.call(*hub);
        EXPECT_EQ(NewEvents(), c.expected) << c.what;
    }
}

// Ten calls give twenty lines, an engine and a cloud one for each call.
TEST_F(AnalyticsMgrTest, TheOperationsNobodyCallsSendTheirOwnEvents) {
    StartHub();
    NewEvents();
    hub->Analytics_SendEvent_EarnVirtualCurrency("gems", 5);
    hub->Analytics_SendEvent_JoinGroup("g1");
    hub->Analytics_SendEvent_LevelEnd("Poppop", "yes");
    hub->Analytics_SendEvent_LevelUp("cat", 2);
    // Parameter order is part of the comparison: the engine writes level, character, score, while
    // the cloud writes score, character, level. Reordering a back-end's parameter list breaks this
    // test even when the values are right.
    hub->Analytics_SendEvent_PostScore(3, "cat", 900);
    hub->Analytics_SendEvent_SelectContent("skin", "blue");
    hub->Analytics_SendEvent_SpendVirtualCurrency("hat", "gems", 4);
    hub->Analytics_SendEvent_TutorialBegin();
    hub->Analytics_SendEvent_TutorialComplete();
    hub->Analytics_SendEvent_UnlockAchievement("first_pop");
    // Attribution has no token for these, and the SDK refuses an event without one.
    EXPECT_EQ(
        NewEvents(),
        (Lines{
            R"(engine EarnVirtualCurrency {"VirtualCurrencyName":"gems","Currency":5})",
            R"(cloud earn_virtual_currency {"virtual_currency_name":"gems","value":5})",
            R"(engine JoinGroup {"GroupId":"g1"})",
            R"(cloud join_group {"group_id":"g1"})",
            R"(engine LevelEnd {"LevelName":"Poppop","Success":"yes"})",
            R"(cloud level_end {"level_name":"Poppop","success":"yes"})",
            R"(engine LevelUp {"Character":"cat","Level":2})",
            R"(cloud level_up {"character":"cat","level":2})",
            R"(engine PostScore {"Level":3,"Character":"cat","Score":900})",
            R"(cloud post_score {"score":900,"character":"cat","level":3})",
            R"(engine SelectContent {"Content_Type":"skin","Items_Id":"blue"})",
            R"(cloud select_content {"content_type":"skin","item_id":"blue"})",
            R"(engine SpendVirtualCurrency {"Item_Name":"hat","VirtualCurrencyName":"gems","Currency":4})",
            R"(cloud spend_virtual_currency {"item_name":"hat","virtual_currency_name":"gems","value":4})",
            "engine TutorialBegin {}",
            "cloud tutorial_begin {}",
            "engine TutorialComplete {}",
            "cloud tutorial_complete {}",
            R"(engine UnlockAchievement {"Achievement_Id":"first_pop"})",
            R"(cloud unlock_achievement {"achievement_id":"first_pop"})",
        }));
}

// Three reports made while the cloud check is unfinished. "event_play_10" is a milestone, so
// attribution takes it, and the cloud drops it; the level start reaches engine and attribution;
// the impression still gives both cloud lines, because ViewAds does not ask Ready() first.
TEST_F(AnalyticsMgrTest,
       TheTenthLaunchSendsTheMilestoneThenTheStartAndTheCloudMissesWhatCameBeforeItWasReady) {
    StartHub(AnalyticsType::All, false);
    hub->Analytics_SendEvent_Custom("event_play_10");
    hub->Analytics_SendEvent_LevelStart("Poppop");
    hub->Analytics_SendEvent_ViewAds(0.1, "USD", "tamblo_mediation", "Net", "u", "BANNER");
    EXPECT_EQ(
        NewEvents(),
        (Lines{
            "attribution event_play_10 {}", R"(engine LevelStart {"LevelName":"Poppop"})",
            R"(attribution LevelStart {"game_id":"Poppop"})",
            R"(cloud ad_impression2 {"ad_platform":"tamblo_mediation","ad_source":"Net","ad_unit_name":"u","ad_format":"BANNER","value":0.1,"currency":"USD"})",
            R"(cloud ad_impression {"ad_platform":"tamblo_mediation","ad_source":"Net","ad_unit_name":"u","ad_format":"BANNER","value":0.1,"currency":"USD"})"}))
        << "an impression reaches the cloud before its SDK is ready; the rest is lost";
    // Confirms the premise: the flag was still unset after the last report, so the missing cloud
    // lines come from the guard.
    EXPECT_FALSE(CloudAnalyticsMgr::IsInitCloudComplete.load());
}

TEST_F(AnalyticsMgrTest, AFailingCheckLeavesTheCloudSilentForTheLaunch) {
    // Has to precede the frame below, which launches the check with this configuration.
    tb::sdk::CloudAnalytics::Configure({tb::sdk::DependencyStatus::UnavailableUpdating, 0.0});
    hub = tb::SceneObject::Create("AnalyticsMgr")->AddComponent<AnalyticsMgr>();
    // With the cloud as the sole back-end, an empty record can only mean that the cloud sent
    // nothing.
    hub->_currentType = AnalyticsType::CloudEvents;
    engine->RunFrames(1);
    // Waits until the check has reported its failure; otherwise the silence could be that of a
    // check still running.
    tb::sdk::CloudAnalytics::WaitForChecks();
    hub->Analytics_SendEvent_LevelStart("Poppop");
    EXPECT_TRUE(NewEvents().empty());
    EXPECT_FALSE(CloudAnalyticsMgr::IsInitCloudComplete.load());
}

// A back-end that fails on every report.
struct FailingBackend final : EngineAnalyticsMgr {
    // LevelStart is the one report that throws. The others are inherited and work as in the engine
    // back-end, which the end of the test relies on.
    void Analytics_SendEvent_LevelStart(const std::string&) override {
        throw std::runtime_error("service down");
    }
};

TEST_F(AnalyticsMgrTest, ABackEndThatThrowsEndsThatReportsForwardingButNeverReachesTheCaller) {
    tb::ScopedLogCapture log;
    hub = tb::SceneObject::Create("AnalyticsMgr")->AddComponent<AnalyticsMgr>();
    hub->_currentType = AnalyticsType::EngineEvents;
    engine->RunFrames(1);
    // Added after the frame, because creating the hub's own back-ends replaces any made before.
    // The order is now working, failing, working, so the throw sits between a back-end already
    // served and one still waiting.
    hub->AddBackend(std::make_unique<FailingBackend>());
    hub->AddBackend(std::make_unique<EngineAnalyticsMgr>());
    EXPECT_NO_THROW(hub->Analytics_SendEvent_LevelStart("Poppop"));
    EXPECT_EQ(NewEvents(), (Lines{R"(engine LevelStart {"LevelName":"Poppop"})"}))
        << "the third back-end gets nothing";
    // The exception's own text must be in the log, since the caller gets no other sign of the
    // failure.
    EXPECT_TRUE(log.Contains("service down"));
    // The failing back-end stays in the list and its TypePlay works, so three equal engine events
    // arrive.
    hub->Analytics_SendEvent_TypePlay("Poppop", "Blue");
    EXPECT_EQ(NewEvents().size(), 3u) << "the next report goes to all three";
}

// The padded form fills the whole part to two digits, not counting the sign, and always has two
// decimals: 7 gives "07.00", -3 gives "-03.00", and 125 keeps its three digits. The short form
// drops needless zeros, so 7.5 stays "7.5".
TEST(AnalyticsFormatTest, NumbersAreWrittenAsTheServicesExpect) {
    struct Case {
        double value;
        const char* twoDigits;
        const char* shortest;
    };
    for (const Case& c : {Case{7, "07.00", "7"}, Case{125, "125.00", "125"}, Case{0, "00.00", "0"},
                          Case{7.5, "07.50", "7.5"}, Case{-3, "-03.00", "-3"}}) {
        EXPECT_EQ(AnalyticsFormat::TwoDigitsTwoDecimals(c.value), c.twoDigits) << c.value;
        // Cast to float because play time reaches Shortest as a float. The table's values are all
        // exact in a float, so the cast changes none of them.
        EXPECT_EQ(AnalyticsFormat::Shortest(static_cast<float>(c.value)), c.shortest) << c.value;
    }
}

}  // namespace
