/*
 * Checks that a caught exception is dropped while the cloud check is pending and written as a
 * non-fatal report once it has passed. The route runs from the analytics hub, which starts the
 * check, through the shared ready flag to the crash reporter's folder, where the test reads the
 * result.
 */
#include "services/notify/CrashReportInit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/sdk/CrashReporter.h"
#include "services/analytics/AnalyticsMgr.h"
#include "services/testing/ServicesTest.h"

namespace {

class CrashReportInitTest : public ServicesTest {
protected:
    std::vector<std::filesystem::path> Reports() const {
        std::vector<std::filesystem::path> files;
        const auto folder = dir.Path() / tb::sdk::CrashReporter::kFolder;
        // Iterating over a missing folder would throw; with the guard, no folder simply means no
        // reports.
        if (std::filesystem::exists(folder)) {
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                files.push_back(entry.path());
        }
        return files;
    }
};

TEST_F(CrashReportInitTest, AnExceptionBeforeTheCloudIsReadyIsDroppedAndOneAfterIsReported) {
    CrashReportInit* crash = tb::SceneObject::Create("CrashReportInit")->AddComponent<CrashReportInit>();
    // The 60.0 keeps the check from passing during the single frame run below.
    tb::sdk::CloudAnalytics::Configure({tb::sdk::DependencyStatus::Available, 60.0});
    AnalyticsMgr* hub = tb::SceneObject::Create("AnalyticsMgr")->AddComponent<AnalyticsMgr>();
    hub->_currentType = AnalyticsType::All;
    engine->RunFrames(1);

    crash->OnSendMetadataCloud(std::runtime_error("in the first seconds"));
    EXPECT_TRUE(Reports().empty());

    tb::sdk::CloudAnalytics::Configure({tb::sdk::DependencyStatus::Available, 0.0});
    hub->Initilize();
    // The flag is set on a worker thread, so reading it without this wait would be a race.
    tb::sdk::CloudAnalytics::WaitForChecks();
    ASSERT_TRUE(CloudAnalyticsMgr::IsInitCloudComplete.load());
    EXPECT_NO_THROW(crash->OnSendMetadataCloud(std::out_of_range("force step")));
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    std::ifstream in(reports[0]);
    const tb::Json report =
        tb::ParseJson(std::string(std::istreambuf_iterator<char>(in), {})).value_or(tb::Json());
    // The method receives a std::exception reference, yet the report names the class actually
    // thrown.
    EXPECT_EQ(report["type"], "std::out_of_range");
    EXPECT_EQ(report["message"], "force step");
    EXPECT_EQ(report["fatal"], false);
    EXPECT_EQ(crash, CrashReportInit::Instance());
}

}  // namespace
