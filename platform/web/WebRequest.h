#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/web/WebRequestOptions.h"
#include "platform/web/WebResult.h"

namespace tb {

// One HTTP GET run on a worker thread of its own and polled from the main thread:
//     request = WebRequest::Get(url);        // returns at once
//     ... each frame: if (request->IsDone()) read Result(), ResponseCode(), Text()
// TLS peers are verified against the system's certificates. Destroying the request aborts a
// transfer still running and returns within a poll interval, so a quit never waits on a server.
// Error texts are the transfer library's generic ones and never quote the URL or the host.
class WebRequest {
public:
    static std::unique_ptr<WebRequest> Get(std::string url, WebRequestOptions options = {});
    ~WebRequest();

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    // InProgress until IsDone(); the fields below are meaningful once done.
    WebResult Result() const;
    // The HTTP status of the last answer; 0 when there was none.
    long ResponseCode() const;
    const std::string& Text() const;
    const std::string& Error() const;
    // Ends the transfer early (a ConnectionError); does nothing once done.
    void Abort();

private:
    struct Transfer;

    WebRequest();
    void Run(std::string url, WebRequestOptions options);
    static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user);

    std::unique_ptr<Transfer> transfer_;
    std::atomic<bool> done_{false};
    // Written by the worker before done_ is released, read by the main thread after.
    WebResult result_ = WebResult::InProgress;
    long responseCode_ = 0;
    std::string text_;
    std::string error_;
    std::thread worker_;
};

}  // namespace tb
