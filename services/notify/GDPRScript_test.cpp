/*
 * Drives the consent script against a configured consent SDK and looks at the form held, the form
 * on screen and the error log. Each test sets the SDK's configuration before the script's first
 * frame, because the script asks for consent information as it starts. Time is then advanced by
 * running the engine, which lets the completions arrive.
 */
#include "services/notify/GDPRScript.h"

#include <gtest/gtest.h>

#include "platform/base/ScopedLogCapture.h"
#include "platform/sdk/ConsentInformation.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "services/testing/ServicesTest.h"

namespace {

using tb::sdk::ConsentConfig;
using tb::sdk::ConsentInformation;
using tb::sdk::ConsentStatus;

class GDPRScriptTest : public ServicesTest {
protected:
    GDPRScript* script = nullptr;

    // The form is a UI object with a button to click, so the UI system is installed before any
    // script runs.
    GDPRScriptTest() { tb::UiSystem::Install(*engine); }
    // The configuration is static and outlives the test; resetting it keeps a required region or
    // an error from leaking into the next one.
    ~GDPRScriptTest() override { ConsentInformation::Configure(ConsentConfig{}); }

    void Run(ConsentConfig config) {
        ConsentInformation::Configure(config);
        script = tb::SceneObject::Create("GDPRScript")->AddComponent<GDPRScript>();
        // Half a second leaves room for the update, the load and the showing of the form.
        engine->RunSeconds(0.5f);
    }
    bool FormOnScreen() const { return tb::FindObject("ConsentForm") != nullptr; }
};

TEST_F(GDPRScriptTest, OutsideAConsentRegionTheFormLoadsButIsNotShown) {
    Run(ConsentConfig{});
    EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::NotRequired);
    EXPECT_NE(script->ConsentFormHeld(), nullptr);
    EXPECT_FALSE(FormOnScreen());
}

TEST_F(GDPRScriptTest, APlayerWhoMustConsentSeesTheFormOnceAndAFreshOneIsHeldAfterwards) {
    ConsentConfig config;
    config.regionRequiresConsent = true;
    Run(config);
    ASSERT_TRUE(FormOnScreen());
    // A copy, not a reference: a reference would follow the member and always equal it. Holding
    // the old form also keeps its address from being reused by the new one.
    const auto first = script->ConsentFormHeld();
    tb::FindObject("ConsentForm/Card/ButtonConsent")->GetComponent<tb::Button>()->Click();
    engine->RunSeconds(0.5f);
    EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::Obtained);
    EXPECT_FALSE(FormOnScreen()) << "the fresh form is not shown again";
    ASSERT_NE(script->ConsentFormHeld(), nullptr);
    EXPECT_NE(script->ConsentFormHeld(), first);
}

TEST_F(GDPRScriptTest, AnInformationErrorIsOneErrorLineAndNoFormForTheLaunch) {
    tb::ScopedLogCapture log;
    ConsentConfig config;
    config.regionRequiresConsent = true;
    config.updateError = tb::sdk::ConsentError{2, "No network"};
    Run(config);
    // The extra time would reveal a retry, as a second error line or a late form.
    engine->RunSeconds(2);
    EXPECT_EQ(script->ConsentFormHeld(), nullptr);
    EXPECT_FALSE(FormOnScreen());
    EXPECT_EQ(log.Count(tb::LogLevel::Error, "No network"), 1u);
}

TEST_F(GDPRScriptTest, ACompletionAfterTheScriptIsGoneReachesNothing) {
    ConsentConfig config;
    config.regionRequiresConsent = true;
    ConsentInformation::Configure(config);
    script = tb::SceneObject::Create("GDPRScript")->AddComponent<GDPRScript>();
    engine->RunFrames(1);  // the update is asked for
    // Destroyed after the request has gone out but before its answer, so the completion finds no
    // script.
    tb::Destroy(&script->Owner());
    engine->RunSeconds(0.5f);
    EXPECT_FALSE(FormOnScreen());
}

}  // namespace
