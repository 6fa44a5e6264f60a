/*
 * Drives web requests against servers on the loopback interface and checks how their endings look
 * to a polling caller. The fixture starts an HTTP server with a route for each sort of answer,
 * while a silent server accepts connections and never replies. Most tests start a request, wait in
 * WaitDone and then read the result. Routes are registered before Start, and a server declared
 * ahead of its request outlives it, since locals are destroyed in reverse order.
 */
#include "platform/web/WebRequest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/web/testing/LoopbackServer.h"
#include "platform/web/testing/SelfSignedCertificate.h"
#include "platform/web/testing/SilentServer.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Polls as the main thread does, a frame at a time, until the request is done or `limit` passes.
bool WaitDone(const tb::WebRequest& request, std::chrono::milliseconds limit = 10s) {
    // A monotonic clock, so a change of the system time can't stretch or cut the wait.
    const auto end = Clock::now() + limit;
    while (!request.IsDone() && Clock::now() < end) std::this_thread::sleep_for(16ms);
    return request.IsDone();
}

class WebRequestTest : public ::testing::Test {
protected:
    tb::testing::LoopbackServer server;

    WebRequestTest() {
        server.Http().Get("/doc.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"version_code":"1"})", "application/json");
        });
        server.Http().Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("<html><body>Internal Server Error</body></html>", "text/html");
        });
        server.Http().Get(
            "/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/doc.json"); });
        // Twice the 1 MiB cap with its length announced, so curl can refuse it from the header.
        server.Http().Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2 * 1024 * 1024, 'x'), "text/plain");
        });
        // No length announced: the cap has to catch it while the bytes arrive.
        server.Http().Get("/stream", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(64 * 1024, 'y');
                // Up to 64 chunks of 64 KiB make 4 MiB, four times the cap. Once the client hangs
                // up, is_writable ends the loop early.
                for (int i = 0; i < 64 && sink.is_writable(); ++i) sink.write(chunk.data(), chunk.size());
                sink.done();
                return true;
            });
        });
        server.Start();
    }
};

TEST_F(WebRequestTest, AnyHttpAnswerIsAFinishedTransferWithItsStatusAndBody) {
    struct Case {
        const char* path;
        long status;
        const char* bodyStart;
    };
    // A 500 and a 404 count as Success here, as the server did answer. The redirect shows the
    // status and body of its target, not its own. An empty bodyStart matches any body.
    for (const Case& c : {Case{"/doc.json", 200, "{\"version_code\""}, Case{"/broken", 500, "<html>"},
                          Case{"/moved", 200, "{\"version_code\""}, Case{"/nothing-here", 404, ""}}) {
        auto request = tb::WebRequest::Get(server.Url(c.path));
        ASSERT_TRUE(WaitDone(*request)) << c.path;
        EXPECT_EQ(request->Result(), tb::WebResult::Success) << c.path << ": " << request->Error();
        EXPECT_EQ(request->ResponseCode(), c.status) << c.path;
        EXPECT_EQ(request->Text().rfind(c.bodyStart, 0), 0u) << c.path << ": " << request->Text();
    }
}

TEST_F(WebRequestTest, IsInProgressUntilTheWorkerFinishes) {
    tb::testing::SilentServer silent;
    // The server never replies, so the request is still running during the checks below. It is
    // also running when the test ends, and its destructor aborts it.
    auto request = tb::WebRequest::Get(silent.Url("/doc.json"));
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Result(), tb::WebResult::InProgress);
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_EQ(request->Text(), "");
}

TEST_F(WebRequestTest, BodiesOverTheCapEndAsConnectionErrorsAndKeepNothing) {
    tb::WebRequestOptions options;
    options.maxBodyBytes = 1024 * 1024;
    // The first path trips the announced-length check and the second the count in WriteBody; both
    // have to give the same error and drop what had arrived.
    for (const char* path : {"/big", "/stream"}) {
        auto request = tb::WebRequest::Get(server.Url(path), options);
        ASSERT_TRUE(WaitDone(*request)) << path;
        EXPECT_EQ(request->Result(), tb::WebResult::ConnectionError) << path;
        EXPECT_EQ(request->Error(), "The answer is larger than the size limit") << path;
        EXPECT_EQ(request->Text(), "") << path;
    }
}

TEST_F(WebRequestTest, NoAnswerOfAnyKindIsAConnectionErrorWhoseTextNamesNoHost) {
    tb::testing::SilentServer silent;
    tb::WebRequestOptions quick;
    quick.connectTimeoutSeconds = 0.5;
    quick.totalTimeoutSeconds = 0.5;
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(tb::testing::SilentServer::ClosedPort()) + "/a";
    // In order: a refused port, a server that stays silent until the 0.5 s limit, a name in the
    // reserved .invalid domain, TLS spoken to a plain HTTP port, and a scheme outside http and
    // https.
    for (const std::string& url : {refused, silent.Url("/a"), std::string("http://config.invalid/a"),
                                   server.Url("/doc.json", "https"), std::string("ftp://127.0.0.1/a")}) {
        auto request = tb::WebRequest::Get(url, quick);
        ASSERT_TRUE(WaitDone(*request)) << url;
        EXPECT_EQ(request->Result(), tb::WebResult::ConnectionError) << url;
        EXPECT_FALSE(request->Error().empty()) << url;
        EXPECT_EQ(request->Error().find("127.0.0.1"), std::string::npos) << request->Error();
        EXPECT_EQ(request->Error().find("invalid"), std::string::npos) << request->Error();
    }
}

TEST_F(WebRequestTest, DestroyingARequestThatWaitsOnASilentServerReturnsAtOnce) {
    tb::testing::SilentServer silent;
    tb::WebRequestOptions patient;
    // Both limits lie far beyond the 5 s bound, so only the abort can end the request in time.
    patient.connectTimeoutSeconds = 120;
    patient.totalTimeoutSeconds = 120;
    auto request = tb::WebRequest::Get(silent.Url("/doc.json"), patient);
    std::this_thread::sleep_for(100ms);  // let it connect and wait for the answer
    const auto start = Clock::now();
    request.reset();
    // A poll interval is 0.25 s; far below this bound unless the abort is not heard at all.
    EXPECT_LT(Clock::now() - start, 5s);
}

TEST_F(WebRequestTest, AbortEndsTheTransferAsAConnectionError) {
    tb::testing::SilentServer silent;
    auto request = tb::WebRequest::Get(silent.Url("/doc.json"));
    // May come before the worker has published its handle or while it polls; both must end the
    // same way.
    request->Abort();
    // WaitDone gives up after 10 s, before the default total limit of 20 s, so a time-out can't
    // pass for the abort.
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_EQ(request->Result(), tb::WebResult::ConnectionError);
}

TEST(WebRequestTlsTest, AServerWhoseCertificateNobodyTrustsIsRefused) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tamblo-web-tls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(tb::testing::WriteSelfSignedCertificate(dir / "cert.pem", dir / "key.pem"));
    {
        // The block around this ends the request and the server before their files are removed.
        tb::testing::LoopbackServer tls(
            std::make_unique<httplib::SSLServer>((dir / "cert.pem").c_str(), (dir / "key.pem").c_str()));
        tls.Http().Get("/doc.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{}", "application/json");
        });
        tls.Start();
        auto request = tb::WebRequest::Get(tls.Url("/doc.json", "https"));
        ASSERT_TRUE(WaitDone(*request));
        EXPECT_EQ(request->Result(), tb::WebResult::ConnectionError);
        // Tells a rejected certificate from other failures, such as a refused connection, that
        // give the same result.
        EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();
        EXPECT_EQ(request->Text(), "");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
