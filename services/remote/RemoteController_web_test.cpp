/*
 * Drives RemoteController inside one process against a loopback HTTP server, with real managers
 * and a real stored record behind it. A test sets the answer with Serve, runs Fetch, and compares
 * the stored record and the callback count with what it expects. Three outcomes are kept apart: an
 * accepted document changes the record and calls back, a refused one or a missing answer only
 * calls back, and an answer that is no document does neither. Build settings and request options
 * are process-wide, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/settings/BuildSettings.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/web/testing/LoopbackServer.h"
#include "platform/web/testing/SilentServer.h"
#include "services/ads/AdsControl.h"
#include "services/remote/RemoteController.h"
#include "services/testing/ServicesTest.h"

namespace {

// Every member, as the server's file would have it.
tb::Json FullDocument() {
    // The gap of "45" is the usual sign of acceptance below, because a fresh record holds "30".
    return tb::Json{{"version_name", "2.0.0"},
                    {"version_code", "1"},
                    {"admob_show_banner", "1"},
                    {"admob_show_inter", "1"},
                    {"admob_show_native", "1"},
                    {"admob_show_reward", "1"},
                    {"inter_start", "1"},
                    {"inter_delay", "45"},
                    {"admob_banner", "aaaaaaaaaaaaaaaa"},
                    {"admob_inter", "bbbbbbbbbbbbbbbb"},
                    {"admob_native", "cccccccccccccccc"},
                    {"admob_reward", "dddddddddddddddd"},
                    {"admob_account", "Remote"},
                    {"product", "remote_product"},
                    {"update_mode", "0"},
                    {"update_tile", "Changed title"},
                    {"update_message", "Changed message"},
                    {"update_action", "Changed action"},
                    {"update_link", "https://changed.invalid"}};
}

// Combines the server, the managers and one controller. The order of construction matters: the
// port is known only once the server has started, and the record must exist before a fetch can
// copy into it.
class RemoteControllerTest : public ServicesTest {
protected:
    // Guards status, body and contentType, which the test writes while the server's handler may
    // read them.
    std::mutex mutex;
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // After what its handler reads, so it stops serving before they go.
    tb::testing::LoopbackServer server;
    RemoteController* remote = nullptr;
    int callbacks = 0;

    RemoteControllerTest() {
        server.Http().Get(RemoteController::kPath, [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            res.status = status;
            res.set_content(body, contentType.c_str());
        });
        server.Start();
        PointAt("http://127.0.0.1:" + std::to_string(server.Port()));
        MakeManagers();
        // HandleAnswer gives up without a stored AppInfor, so the record is made before any fetch.
        model->CreateData();
        remote = tb::SceneObject::Create("RemoteController")->AddComponent<RemoteController>();
    }
    // Both settings outlive the fixture; left alone, a dead host or a half-second time-out would
    // carry over into the next test.
    ~RemoteControllerTest() override {
        BuildSettings::SetCurrent(BuildSettings());
        RemoteController::SetRequestOptions({});
    }

    // Goes through the JSON reader, as a settings file would, so that a host is subject to the
    // same parsing.
    static void PointAt(const std::string& host) {
        BuildSettings::SetCurrent(
            BuildSettings::FromJsonText(tb::Json{{"remote_host", host}}.dump(), "test"));
    }
    void Serve(int code, std::string text, std::string type = "application/json") {
        std::lock_guard<std::mutex> lock(mutex);
        status = code;
        body = std::move(text);
        contentType = std::move(type);
    }
    // Boot's call, then frames until the fetch has been handled.
    void Fetch() {
        // The loop below counts on Initilize having run the routine up to its first wait, so that
        // IsFetching() is already true when first asked.
        remote->Initilize([this] { ++callbacks; });
        // Bounds a fetch that never ends; the assertion after the loop then reports it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (remote->IsFetching() && std::chrono::steady_clock::now() < end) engine->RunFrames(1);
        engine->RunFrames(1);
        ASSERT_FALSE(remote->IsFetching());
    }
    tb::Json StoredAppInfor() const { return StoredRecord()["appinfor"]; }
};

// The path is spelled out rather than taken from kPath, so a change to the constant shows up here.
TEST_F(RemoteControllerTest, TheConfiguredUrlIsTheHostWithTheDocumentsPath) {
    EXPECT_EQ(RemoteController::ConfiguredUrl(),
              "http://127.0.0.1:" + std::to_string(server.Port()) + "/Adc/tamblo_android.json");
}

TEST_F(RemoteControllerTest, AnAcceptedDocumentReplacesTheTwelveMembersAndKeepsTheOthers) {
    // Taken before the fetch, as the kept members are compared with their own earlier values and
    // not with fixed texts.
    const tb::Json before = StoredAppInfor();
    Serve(200, FullDocument().dump());
    Fetch();
    EXPECT_EQ(callbacks, 1);
    const tb::Json after = StoredAppInfor();
    for (const char* copied : {"version_code", "admob_show_banner", "admob_show_inter", "admob_show_native",
                               "admob_show_reward", "inter_start", "inter_delay", "admob_banner",
                               "admob_inter", "admob_native", "admob_reward", "admob_account"}) {
        EXPECT_EQ(after[copied], FullDocument()[copied]) << copied;
    }
    // update_mode belongs here: it is checked in the incoming document but never copied.
    for (const char* kept : {"version_name", "product", "update_mode", "update_tile", "update_message",
                             "update_action", "update_link"}) {
        EXPECT_EQ(after[kept], before[kept]) << kept;
    }
}

// Each case edits one full document and names the version_code that should be stored, or null when
// the document should be refused. The gap tells the two apart: 45 after acceptance, 30 after
// refusal.
TEST_F(RemoteControllerTest, WhatTheVersionChecksAcceptAndRefuse) {
    struct Case {
        const char* what;
        std::function<void(tb::Json&)> edit;
        const char* storedVersion;  // null: refused
    };
    const Case cases[] = {
        {"version 7", [](tb::Json& d) { d["version_code"] = "7"; }, "7"},
        {"a lower version than the stored one", [](tb::Json& d) { d["version_code"] = "0"; }, "0"},
        {"padded integers",
         [](tb::Json& d) {
             // Trimming serves the check only; the text is stored with its padding, as the
             // expected value shows.
             d["version_code"] = " 3 \n";
             d["update_mode"] = "\t1";
         },
         " 3 \n"},
        {"unknown members", [](tb::Json& d) { d["colour"] = "blue"; }, "1"},
        {"numbers for the versions",
         [](tb::Json& d) {
             // A JSON 7 reads as "7" and passes, whereas 7.0 reads as "7.0" and true as "true",
             // which are not integers and are refused further down.
             d["version_code"] = 7;
             d["update_mode"] = 0;
         },
         "7"},
        {"1.0", [](tb::Json& d) { d["version_code"] = "1.0"; }, nullptr},
        {"2b", [](tb::Json& d) { d["version_code"] = "2b"; }, nullptr},
        {"an empty version", [](tb::Json& d) { d["version_code"] = ""; }, nullptr},
        {"an empty update mode", [](tb::Json& d) { d["update_mode"] = ""; }, nullptr},
        {"no version", [](tb::Json& d) { d.erase("version_code"); }, nullptr},
        {"no update mode", [](tb::Json& d) { d.erase("update_mode"); }, nullptr},
        {"a fraction for the version", [](tb::Json& d) { d["version_code"] = 7.0; }, nullptr},
        {"a boolean for the version", [](tb::Json& d) { d["version_code"] = true; }, nullptr},
        {"null for the version", [](tb::Json& d) { d["version_code"] = nullptr; }, nullptr},
        {"an object for the update mode", [](tb::Json& d) { d["update_mode"] = tb::Json::object(); },
         nullptr},
    };
    for (const Case& c : cases) {
        // Starts every case from a fresh record; otherwise the 45 of an accepted case would still
        // be there and make a later refusal look like an acceptance.
        model->UpdateData(DataPath::AppInfor, DataBaseModel::CreateAppInfor());
        tb::Json document = FullDocument();
        c.edit(document);
        Serve(200, document.dump());
        callbacks = 0;
        Fetch();
        // A refusal counts as a handled response, so the callback runs in every case.
        EXPECT_EQ(callbacks, 1) << c.what;
        EXPECT_EQ(StoredAppInfor()["inter_delay"], c.storedVersion ? "45" : "30") << c.what;
        // The fresh record's own version is "1", which is what a refusal must leave.
        EXPECT_EQ(StoredAppInfor()["version_code"], c.storedVersion ? c.storedVersion : "1") << c.what;
    }
}

// The document is one that is accepted elsewhere; only the stored "x" stands in its way. Since a
// refusal leaves the stored version as it is, later documents meet the same obstacle.
TEST_F(RemoteControllerTest, AStoredVersionThatIsNotAnIntegerRefusesEveryDocument) {
    std::shared_ptr<AppInfor> stored = api->GetAppInfo();
    stored->version_code = "x";
    api->UpdateAppInfor(stored);
    Serve(200, FullDocument().dump());
    Fetch();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(StoredAppInfor()["inter_delay"], "30");
}

// Acceptance replaces all twelve members, not just those present: the stored gap of "30" becomes
// empty because the document has none. The title survives because it is not one of the twelve.
TEST_F(RemoteControllerTest, MembersMissingFromAnAcceptedDocumentBecomeAbsent) {
    // Covers three ways to have no usable text: a member left out, a null, and an array.
    Serve(200, R"({"version_code":"2","update_mode":"0","admob_inter":null,"admob_reward":["x"]})");
    Fetch();
    const tb::Json stored = StoredAppInfor();
    EXPECT_EQ(stored["version_code"], "2");
    EXPECT_EQ(stored["inter_delay"], "");
    EXPECT_EQ(stored["admob_inter"], "");
    EXPECT_EQ(stored["admob_reward"], "");
    EXPECT_EQ(stored["update_tile"], "New Version Available");
}

TEST_F(RemoteControllerTest, NumbersAndBooleansReadAsTheirTextAndTheNextLaunchFollowsThem) {
    // Mixes types on purpose: integers, a boolean, a fraction and a string each have to arrive as
    // text.
    Serve(200,
          R"({"version_code":1,"update_mode":0,"admob_show_banner":true,"admob_show_inter":1,)"
          R"("inter_start":0,"inter_delay":45,"admob_show_native":0.5,"admob_inter":"1234abcd1234abcd"})");
    Fetch();
    const tb::Json stored = StoredAppInfor();
    EXPECT_EQ(stored["version_code"], "1");
    EXPECT_EQ(stored["admob_show_banner"], "true");
    EXPECT_EQ(stored["admob_show_inter"], "1");
    EXPECT_EQ(stored["inter_start"], "0");
    EXPECT_EQ(stored["inter_delay"], "45");
    EXPECT_EQ(stored["admob_show_native"], "0.5");
    EXPECT_EQ(stored["admob_inter"], "1234abcd1234abcd") << "strings stay as they are";

    // The next launch reads the stored texts: interstitials on, every 45 s, the banner off
    // ("true" is not "1").
    engine.reset();
    // A new engine with new managers over the same store plays the part of the next launch.
    engine = std::make_unique<tb::Engine>();
    MakeManagers();
    // The record is already stored, and the checks below hold only if this call keeps it rather
    // than writing a fresh one.
    model->CreateData();
    AdsControl* ads = tb::SceneObject::Create("AdsControl")->AddComponent<AdsControl>();
    ads->CheckConfig();
    EXPECT_TRUE(ads->InterstitialSwitch());
    EXPECT_FLOAT_EQ(ads->InterstitialGap(), 45.0f);
    EXPECT_FALSE(ads->BannerSwitch());
}

// Unlike a refused document, these answers end the routine before the callback, hence the expected
// count of 0.
TEST_F(RemoteControllerTest, AnAnswerThatIsNotADocumentStoresNothingAndCallsNoOne) {
    struct Case {
        int status;
        const char* body;
        const char* type;
    };
    // The last two bodies are valid JSON but not objects, so being parseable is not enough.
    for (const Case& c :
         {Case{200, "not json", "text/plain"}, Case{200, "", "text/plain"},
          Case{500, "<html><body>Internal Server Error</body></html>", "text/html"},
          Case{200, R"(["version_code","1"])", "application/json"}, Case{200, "null", "application/json"}}) {
        // Comparing the whole stored text catches a change to any member, not only to the copied
        // ones.
        const std::string before = StoredText();
        Serve(c.status, c.body, c.type);
        callbacks = 0;
        Fetch();
        EXPECT_EQ(callbacks, 0) << c.body;
        EXPECT_EQ(StoredText(), before) << c.body;
    }
}

// Only a failed connection is treated as no answer; the body decides the rest, whatever the
// status.
TEST_F(RemoteControllerTest, AnErrorStatusWithADocumentIsReadAsOne) {
    Serve(404, FullDocument().dump());
    Fetch();
    EXPECT_EQ(StoredAppInfor()["inter_delay"], "45");
}

// Four hosts fail in four ways, and each must leave the record alone, log the reason and still
// call back.
TEST_F(RemoteControllerTest, NoAnswerLogsTheDocumentsNameAndTheReasonAndCallsBack) {
    tb::testing::SilentServer silent;
    tb::WebRequestOptions quick;
    // Short limits end the wait on the silent server well inside the 15 seconds that Fetch allows.
    quick.connectTimeoutSeconds = 0.5;
    quick.totalTimeoutSeconds = 0.5;
    RemoteController::SetRequestOptions(quick);
    // Leading spaces are legal in JSON, so this body would be accepted and stored if it were ever
    // read to its end; an unchanged record shows that it was not.
    Serve(200, std::string(50 * 1024 * 1024, ' ') + FullDocument().dump());
    const std::string hosts[] = {
        "http://127.0.0.1:" + std::to_string(server.Port()),                            // 50 MB
        "http://127.0.0.1:" + std::to_string(tb::testing::SilentServer::ClosedPort()),  // refused
        "http://127.0.0.1:" + std::to_string(silent.Port()),                            // never answers
        "https://127.0.0.1:" + std::to_string(server.Port()),                           // no TLS there
    };
    for (const std::string& host : hosts) {
        // A new capture for each host, so that one host's error line cannot satisfy the check for
        // the next.
        tb::ScopedLogCapture log;
        PointAt(host);
        const std::string before = StoredText();
        callbacks = 0;
        Fetch();
        EXPECT_EQ(callbacks, 1) << host;
        EXPECT_EQ(StoredText(), before) << host;
        EXPECT_TRUE(log.Contains("tamblo_android.json: Error: ")) << host;
        EXPECT_FALSE(log.Contains("127.0.0.1")) << "the host is never logged";
    }
}

// The shipped placeholder is under .invalid, which never resolves: a build without a host of its
// own goes on with its stored values at once and says nothing at every launch.
TEST_F(RemoteControllerTest, APlaceholderHostIsNotAskedAndNothingIsLogged) {
    // The three hosts cover a name under the domain, one with capitals, a trailing dot and a port,
    // and the bare domain itself.
    for (const char* host : {"https://config.invalid", "http://CONFIG.Invalid.:8080", "https://invalid"}) {
        PointAt(host);
        // rfind with position 0 tests for a prefix: the URL must begin with this very host, which
        // proves that the setting was taken and not replaced by another.
        ASSERT_EQ(RemoteController::ConfiguredUrl().rfind(host, 0), 0u) << host << " is a valid setting";
        tb::ScopedLogCapture log;
        const std::string before = StoredText();
        callbacks = 0;
        // Fetch is not used because the state right after the call matters: no request may have
        // been started.
        remote->Initilize([this] { ++callbacks; });
        EXPECT_FALSE(remote->IsFetching()) << host;
        // The routine waits one frame before calling back, so the callback is not due until frames
        // have run.
        engine->RunFrames(2);
        EXPECT_EQ(callbacks, 1) << host;
        EXPECT_EQ(StoredText(), before) << host;
        // gtest builds the message only when the check fails, so front() is not reached while the
        // list is empty.
        EXPECT_EQ(log.Lines().size(), 0u) << host << ": " << log.Lines().front().text;
    }
}

// Destroying the engine ends the routine, which owns the request, and that aborts it. With limits
// of 120 seconds, finishing in under 5 can only mean that nobody waited for the server.
TEST_F(RemoteControllerTest, LeavingDuringAFetchDoesNotWaitForTheServer) {
    tb::testing::SilentServer silent;
    tb::WebRequestOptions patient;
    patient.connectTimeoutSeconds = 120;
    patient.totalTimeoutSeconds = 120;
    RemoteController::SetRequestOptions(patient);
    PointAt("http://127.0.0.1:" + std::to_string(silent.Port()));
    remote->Initilize([this] { ++callbacks; });
    // A few frames put the routine in the middle of its wait before the engine goes.
    engine->RunFrames(3);
    const auto start = std::chrono::steady_clock::now();
    engine.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // An aborted fetch is not a handled one, so the callback must not run during the teardown.
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
