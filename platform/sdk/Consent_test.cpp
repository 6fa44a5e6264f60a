/*
 * Drives the consent flow from configuration through update, form and saved answer, using a real
 * engine and a temporary data directory. Completions arrive only while the engine runs, so the
 * fixture's helpers start a request and then advance time before they return the outcome. The
 * consent state is static and outlives each test, which is why the tests configure it themselves
 * and the fixture resets it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/ConsentInformation.h"
#include "platform/sdk/testing/SdkTestDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

namespace {

using tb::sdk::ConsentConfig;
using tb::sdk::ConsentError;
using tb::sdk::ConsentForm;
using tb::sdk::ConsentInformation;
using tb::sdk::ConsentStatus;

class ConsentTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the engine goes first and the directory is
    // removed after it.
    tb::sdk::testing::SdkTestDir dir;
    std::unique_ptr<tb::Engine> engine = std::make_unique<tb::Engine>();

    ConsentTest() { tb::UiSystem::Install(*engine); }
    // Puts the default configuration back, so a failure or region set by one test does not leak
    // into the next.
    ~ConsentTest() override { ConsentInformation::Configure(ConsentConfig{}); }

    std::optional<ConsentError> UpdateAndWait() {
        // The placeholder error tells "not called yet" apart from success, which is an empty
        // optional.
        std::optional<ConsentError> result = ConsentError{-99, "not called"};
        ConsentInformation::Update({}, [&](std::optional<ConsentError> e) { result = e; });
        EXPECT_EQ(result->code, -99) << "completions never arrive inside the call";
        // The completion writes to a local by reference, so it has to run within these 0.2
        // seconds, before the function returns.
        engine->RunSeconds(0.2f);
        return result;
    }
    // The load error is discarded; a null form is how the tests see a failed load.
    std::shared_ptr<ConsentForm> LoadAndWait() {
        std::shared_ptr<ConsentForm> form;
        ConsentForm::Load(
            [&](std::shared_ptr<ConsentForm> f, std::optional<ConsentError>) { form = std::move(f); });
        engine->RunSeconds(0.2f);
        return form;
    }
};

TEST_F(ConsentTest, TheRegionDecidesWhetherConsentIsRequired) {
    struct Case {
        const char* region;
        bool required;
    };
    // Covers mixed case, surrounding spaces, a region outside the list and an empty one.
    for (const Case& c :
         {Case{"EEA", true}, Case{" uk ", true}, Case{"ch", true}, Case{"US", false}, Case{"", false}}) {
        EXPECT_EQ(ConsentConfig::RegionRequiresConsent(c.region), c.required) << c.region;
    }
    ConsentInformation::Configure(ConsentConfig{});
    EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::Unknown);
    EXPECT_FALSE(UpdateAndWait().has_value());
    EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::NotRequired);
    EXPECT_TRUE(ConsentInformation::IsConsentFormAvailable());
}

TEST_F(ConsentTest, AnAnsweredFormMakesTheConsentObtainedAndTheNextLaunchKnowsIt) {
    ConsentConfig config;
    config.regionRequiresConsent = true;
    ConsentInformation::Configure(config);
    UpdateAndWait();
    EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::Required);

    std::shared_ptr<ConsentForm> form = LoadAndWait();
    ASSERT_NE(form, nullptr);
    int shows = 0;
    form->Show([&](std::optional<ConsentError> e) {
        EXPECT_FALSE(e.has_value());
        ++shows;
    });
    engine->RunFrames(1);
    // The refusing button is clicked on purpose: declining must also end in Obtained, since the
    // status records that the player answered and not what the answer was.
    tb::SceneObject* button = tb::FindObject("ConsentForm/Card/ButtonDoNotConsent");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->GetComponent<tb::Button>()->Click());
    engine->RunFrames(2);
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(form->IsShowing());
    EXPECT_EQ(tb::FindObject("ConsentForm"), nullptr);
    EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::Obtained);

    // Configure drops the in-memory status but leaves consent.json in place, so the Obtained below
    // can only come from reading the file.
    ConsentInformation::Configure(config);  // a new launch in the same region
    UpdateAndWait();
    EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::Obtained);
}

// Rewriting the answer in place would leave an empty file after a crash at the wrong moment, and
// the player would be asked again.
TEST_F(ConsentTest, AChangedAnswerReplacesTheFileWhole) {
    const std::filesystem::path file = dir.Path() / "consent.json";
    ConsentInformation::RecordAnswer(true);
    // The hard link keeps naming the first file's data. If the second answer is put in place as a
    // new file, "before" still says true while consent.json says false; a rewrite in place would
    // change both.
    std::filesystem::create_hard_link(file, dir.Path() / "before");
    ConsentInformation::RecordAnswer(false);
    auto read = [](const std::filesystem::path& f) {
        std::ifstream in(f);
        return tb::ParseJson(std::string(std::istreambuf_iterator<char>(in), {})).value_or(tb::Json());
    };
    EXPECT_EQ(read(dir.Path() / "before")["consent"], true);
    EXPECT_EQ(read(file)["consent"], false);
    EXPECT_EQ(read(file)["answered"], true);
}

TEST_F(ConsentTest, ConfiguredFailuresReachTheCompletions) {
    ConsentConfig config;
    config.updateError = ConsentError{3, "No network"};
    ConsentInformation::Configure(config);
    const std::optional<ConsentError> error = UpdateAndWait();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, "No network");
    // The failed update returned before it could set the updated flag.
    EXPECT_FALSE(ConsentInformation::IsConsentFormAvailable());
    EXPECT_EQ(LoadAndWait(), nullptr) << "no form before a successful update";

    // With the update error cleared the update goes through, so the missing form now comes from
    // the load error alone.
    config.updateError.reset();
    config.loadError = ConsentError{4, "Form unavailable"};
    ConsentInformation::Configure(config);
    UpdateAndWait();
    EXPECT_EQ(LoadAndWait(), nullptr);
}

}  // namespace
