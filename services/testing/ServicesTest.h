#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/settings/BuildSettings.h"
#include "core/testing/CoreTest.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/CloudAnalytics.h"
#include "platform/sdk/testing/SdkTestDir.h"
#include "services/analytics/CloudAnalyticsMgr.h"

// CoreTest with the SDK stand-ins as a launch has them: a fresh data directory for their files,
// the cloud SDK's check passing at once, attribution started with this build's tokens. NewEvents
// gives what was delivered since its last call.
class ServicesTest : public CoreTest {
protected:
    tb::sdk::testing::SdkTestDir dir;

    ServicesTest() {
        CloudAnalyticsMgr::IsInitCloudComplete.store(false);
        tb::sdk::CloudAnalytics::Configure({tb::sdk::DependencyStatus::Available, 0.0});
        tb::sdk::AttributionConfig attribution;
        attribution.appToken = BuildSettings::Current().AttributionAppToken();
        for (const char* name : BuildSettings::kAttributionEvents) {
            attribution.eventNames[BuildSettings::Current().AttributionToken(name)] = name;
        }
        tb::sdk::Attribution::Start(attribution);
        NewEvents();  // the attribution SDK's own install and session events
    }
    ~ServicesTest() override {
        tb::sdk::CloudAnalytics::Configure({});
        CloudAnalyticsMgr::IsInitCloudComplete.store(false);
        tb::sdk::Attribution::Stop();
    }

    // events.jsonl as "sdk event {params}", attribution's callback parameters standing for both
    // of its sets (which must be equal).
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const tb::OrderedJson& line : dir.EventLines()) {
            std::string text = line.value("sdk", "") + " " + line.value("event", "");
            if (line.contains("callback_params")) {
                EXPECT_EQ(line["callback_params"], line["partner_params"]) << line.dump();
                text += " " + line["callback_params"].dump();
            } else if (line.contains("params")) {
                text += " " + line["params"].dump();
            }
            out.push_back(text);
        }
        return out;
    }
    // The events written since the last call.
    std::vector<std::string> NewEvents() {
        std::vector<std::string> all = Events();
        std::vector<std::string> fresh(all.begin() + static_cast<long>(std::min(seen_, all.size())),
                                       all.end());
        seen_ = all.size();
        return fresh;
    }

private:
    std::size_t seen_ = 0;
};
