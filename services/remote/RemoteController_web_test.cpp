/*
 * Runs RemoteController inside the test process against a loopback HTTP server and checks what
 * reaches the stored AppInfor, whether the callback runs and what is logged. Serve sets the next
 * answer, PointAt picks the host, and Fetch calls Initilize and runs engine frames until the fetch
 * is over; StoredAppInfor and StoredText then show the saved record. The build settings and
 * request options are shared by the whole process, so the fixture puts both back when a test ends.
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
#include "services/remote/RemoteController.h"
#include "services/testing/ServicesTest.h"

namespace {

// Every member, as the server's file would have it.
tb::Json FullDocument() {
    // Holds the twelve members that are copied and the seven that are not. inter_delay is "45"
    // where a fresh record has "30", so that one member tells whether a document was taken.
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

class RemoteControllerTest : public ServicesTest {
protected:
    tb::testing::LoopbackServer server;
    // Guards status, body and contentType, which the test sets on its own thread while the handler
    // reads them on the server's.
    std::mutex mutex;
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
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
        // A stored record has to exist before a fetch, as HandleAnswer gives up when GetAppInfo
        // returns nothing.
        model->CreateData();
        remote = tb::SceneObject::Create("RemoteController")->AddComponent<RemoteController>();
    }
    ~RemoteControllerTest() override {
        // Without these two resets the test's host and time-outs would carry over into the next
        // test of the process.
        BuildSettings::SetCurrent(BuildSettings());
        RemoteController::SetRequestOptions({});
    }

    // Takes effect at the next Initilize, because ConfiguredUrl reads the current settings on each
    // call.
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
        remote->Initilize([this] { ++callbacks; });
        // The deadline only keeps a stuck fetch from hanging the test; normally the loop ends as
        // soon as the flag drops.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (remote->IsFetching() && std::chrono::steady_clock::now() < end) engine->RunFrames(1);
        engine->RunFrames(1);
        // A failed ASSERT leaves only this helper, so the calling test still runs its own checks
        // afterwards.
        ASSERT_FALSE(remote->IsFetching());
    }
    tb::Json StoredAppInfor() const { return StoredRecord()["appinfor"]; }
};

TEST_F(RemoteControllerTest, TheConfiguredUrlIsTheHostWithTheDocumentsPath) {
    EXPECT_EQ(RemoteController::ConfiguredUrl(),
              "http://127.0.0.1:" + std::to_string(server.Port()) + "/Adc/tamblo_android.json");
}

TEST_F(RemoteControllerTest, AnAcceptedDocumentReplacesTheTwelveMembersAndKeepsTheOthers) {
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
    // update_mode is among the kept members: it has to be an integer for the document to be
    // accepted, but its value is not stored.
    for (const char* kept : {"version_name", "product", "update_mode", "update_tile", "update_message",
                             "update_action", "update_link"}) {
        EXPECT_EQ(after[kept], before[kept]) << kept;
    }
}

TEST_F(RemoteControllerTest, WhatTheVersionChecksAcceptAndRefuse) {
    struct Case {
        const char* what;
        std::function<void(tb::Json&)> edit;
        bool accepted;
    };
    const Case cases[] = {
        {"version 7", [](tb::Json& d) { d["version_code"] = "7"; }, true},
        {"a lower version than the stored one", [](tb::Json& d) { d["version_code"] = "0"; }, true},
        {"padded integers",
         [](tb::Json& d) {
             // IsInteger trims before parsing, so " 3 \n" passes as 3. ChangeAppInfor copies the
             // text itself, so the stored version_code keeps its padding, and the comparison at
             // the end of the loop expects just that.
             d["version_code"] = " 3 \n";
             d["update_mode"] = "\t1";
         },
         true},
        {"unknown members", [](tb::Json& d) { d["colour"] = "blue"; }, true},
        {"1.0", [](tb::Json& d) { d["version_code"] = "1.0"; }, false},
        {"2b", [](tb::Json& d) { d["version_code"] = "2b"; }, false},
        {"an empty version", [](tb::Json& d) { d["version_code"] = ""; }, false},
        {"an empty update mode", [](tb::Json& d) { d["update_mode"] = ""; }, false},
        {"no version", [](tb::Json& d) { d.erase("version_code"); }, false},
        {"no update mode", [](tb::Json& d) { d.erase("update_mode"); }, false},
        {"a number for the version", [](tb::Json& d) { d["version_code"] = 7; }, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh record. After an accepted case inter_delay would still
        // read "45", and a refusal that follows could not be told from an acceptance.
        model->UpdateData(DataPath::AppInfor, DataBaseModel::CreateAppInfor());
        tb::Json document = FullDocument();
        c.edit(document);
        Serve(200, document.dump());
        callbacks = 0;
        Fetch();
        // A refusal over the version numbers still ends in the callback, unlike an answer that is
        // not a JSON object.
        EXPECT_EQ(callbacks, 1) << c.what;
        EXPECT_EQ(StoredAppInfor()["inter_delay"], c.accepted ? "45" : "30") << c.what;
        if (c.accepted) {
            EXPECT_EQ(StoredAppInfor()["version_code"], document["version_code"]) << c.what;
        }
    }
}

TEST_F(RemoteControllerTest, AStoredVersionThatIsNotAnIntegerRefusesEveryDocument) {
    std::shared_ptr<AppInfor> stored = api->GetAppInfo();
    // The served document is acceptable by itself; only the stored side is at fault here.
    // IsInteger("x") is false, so HandleAnswer returns before the copy and inter_delay stays "30".
    stored->version_code = "x";
    api->UpdateAppInfor(stored);
    Serve(200, FullDocument().dump());
    Fetch();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(StoredAppInfor()["inter_delay"], "30");
}

TEST_F(RemoteControllerTest, MembersMissingFromAnAcceptedDocumentBecomeAbsent) {
    // The two checked members are enough for acceptance. The other eleven copied members read as
    // empty, the banner switch because it is a number, and they overwrite what was stored:
    // inter_delay goes from "30" to "". update_tile is not copied and keeps its text.
    Serve(200, R"({"version_code":"2","update_mode":"0","admob_show_banner":5})");
    Fetch();
    const tb::Json stored = StoredAppInfor();
    EXPECT_EQ(stored["version_code"], "2");
    EXPECT_EQ(stored["inter_delay"], "");
    EXPECT_EQ(stored["admob_inter"], "");
    EXPECT_EQ(stored["admob_show_banner"], "") << "a number is not a text";
    EXPECT_EQ(stored["update_tile"], "New Version Available");
}

TEST_F(RemoteControllerTest, AnAnswerThatIsNotADocumentStoresNothingAndCallsNoOne) {
    struct Case {
        int status;
        const char* body;
        const char* type;
    };
    // The first three bodies do not parse as JSON; the array and the null do parse, but are not
    // objects. The 500 is turned away for its HTML body, not for its status.
    for (const Case& c :
         {Case{200, "not json", "text/plain"}, Case{200, "", "text/plain"},
          Case{500, "<html><body>Internal Server Error</body></html>", "text/html"},
          Case{200, R"(["version_code","1"])", "application/json"}, Case{200, "null", "application/json"}}) {
        const std::string before = StoredText();
        Serve(c.status, c.body, c.type);
        callbacks = 0;
        Fetch();
        EXPECT_EQ(callbacks, 0) << c.body;
        EXPECT_EQ(StoredText(), before) << c.body;
    }
}

TEST_F(RemoteControllerTest, AnErrorStatusWithADocumentIsReadAsOne) {
    // Get_Json does not look at the status code, so this 404 is stored just as a 200 would be.
    Serve(404, FullDocument().dump());
    Fetch();
    EXPECT_EQ(StoredAppInfor()["inter_delay"], "45");
}

TEST_F(RemoteControllerTest, NoAnswerLogsTheDocumentsNameAndTheReasonAndCallsBack) {
    tb::testing::SilentServer silent;
    tb::WebRequestOptions quick;
    // Half a second is far below the 15 seconds Fetch allows, so the silent host ends in a
    // time-out of the request and not in a failed Fetch.
    quick.connectTimeoutSeconds = 0.5;
    quick.totalTimeoutSeconds = 0.5;
    RemoteController::SetRequestOptions(quick);
    // Leading spaces are valid JSON, so the document would be accepted if it were read whole; the
    // size cap is what turns this answer into an error.
    Serve(200, std::string(50 * 1024 * 1024, ' ') + FullDocument().dump());
    const std::string hosts[] = {
        "http://127.0.0.1:" + std::to_string(server.Port()),                            // 50 MB
        "http://127.0.0.1:" + std::to_string(tb::testing::SilentServer::ClosedPort()),  // refused
        "http://127.0.0.1:" + std::to_string(silent.Port()),                            // never answers
        "https://127.0.0.1:" + std::to_string(server.Port()),                           // no TLS there
    };
    for (const std::string& host : hosts) {
        tb::ScopedLogCapture log;
        PointAt(host);
        const std::string before = StoredText();
        callbacks = 0;
        Fetch();
        EXPECT_EQ(callbacks, 1) << host;
        EXPECT_EQ(StoredText(), before) << host;
        EXPECT_TRUE(log.Contains("tamblo_android.json: Error: ")) << host;
        // Covers both halves of the message: LastSegment cuts the URL down to the file name, and
        // the request's own reason must not name the host either.
        EXPECT_FALSE(log.Contains("127.0.0.1")) << "the host is never logged";
    }
}

TEST_F(RemoteControllerTest, LeavingDuringAFetchDoesNotWaitForTheServer) {
    tb::testing::SilentServer silent;
    tb::WebRequestOptions patient;
    patient.connectTimeoutSeconds = 120;
    patient.totalTimeoutSeconds = 120;
    RemoteController::SetRequestOptions(patient);
    PointAt("http://127.0.0.1:" + std::to_string(silent.Port()));
    remote->Initilize([this] { ++callbacks; });
    // A few frames let the request get under way, so that the engine is torn down in the middle of
    // a fetch.
    engine->RunFrames(3);
    const auto start = std::chrono::steady_clock::now();
    // Destroying the engine ends the routine, and with it the request it owns. Waiting for the
    // server would take up to the 120-second time-out and break the 5-second limit below.
    engine.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
