/*
 * Runs one GET through libcurl's multi interface on a thread of its own. Get() starts Run(), which
 * loads the library, drives the transfer while WriteBody() gathers the body in the shared
 * Transfer, then fills in the result fields and sets done_ last. The getters check done_ before
 * touching those fields, so they need no lock. Abort() reaches a running transfer through an
 * atomic flag and a multi handle guarded by a mutex.
 */
#include "platform/web/WebRequest.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <utility>

#include "platform/web/CurlLibrary.h"

namespace tb {

namespace {

constexpr int kPollMilliseconds = 250;
constexpr const char* kTooLarge = "The answer is larger than the size limit";
constexpr const char* kAborted = "The request was aborted";

// Never below 1, since libcurl reads a time-out of 0 as its default or as no limit: 2.5 s gives
// 2500, 0 s gives 1.
long Milliseconds(double seconds) {
    return static_cast<long>(std::max(1.0, seconds * 1000.0));
}

}  // namespace

// What the main thread shares with the worker while the transfer runs.
struct WebRequest::Transfer {
    std::atomic<bool> abort{false};
    std::mutex multiMutex;
    CURLM* multi = nullptr;             // live while the worker runs its transfer; guarded by multiMutex
    const CurlLibrary* curl = nullptr;  // set with multi
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;  // worker only
    std::string body;       // worker only until done
};

WebRequest::WebRequest() : transfer_(std::make_unique<Transfer>()) {}

// libcurl calls this on the worker thread for each piece of the body. The cap is tested before
// appending, so a body of exactly maxBodyBytes is kept and one byte more ends the transfer.
std::size_t WebRequest::WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, WebRequestOptions options) {
    std::unique_ptr<WebRequest> request(new WebRequest());
    request->transfer_->maxBodyBytes = options.maxBodyBytes;
    try {
        request->worker_ = std::thread(&WebRequest::Run, request.get(), std::move(url), options);
    } catch (const std::system_error&) {
        // No thread runs in this case, so the caller's thread fills in the result itself; worker_
        // stays unjoinable, which the destructor checks for.
        request->result_ = WebResult::ConnectionError;
        request->error_ = "Could not start the request";
        request->done_.store(true, std::memory_order_release);
    }
    return request;
}

WebRequest::~WebRequest() {
    Abort();
    // The worker uses this object up to its store to done_, so it must be joined before the
    // members go; a thread that has already finished needs the join as well.
    if (worker_.joinable()) worker_.join();
}

WebResult WebRequest::Result() const {
    return IsDone() ? result_ : WebResult::InProgress;
}
long WebRequest::ResponseCode() const {
    return IsDone() ? responseCode_ : 0;
}

const std::string& WebRequest::Text() const {
    static const std::string empty;
    return IsDone() ? text_ : empty;
}

const std::string& WebRequest::Error() const {
    static const std::string empty;
    return IsDone() ? error_ : empty;
}

void WebRequest::Abort() {
    if (!transfer_ || IsDone()) return;
    // The flag goes up before the handle is looked at: if the worker has not published multi yet,
    // its loop sees the flag before the first multi_perform. Holding the mutex through the wakeup
    // keeps the worker from freeing the handle meanwhile.
    transfer_->abort.store(true);
    std::lock_guard<std::mutex> lock(transfer_->multiMutex);
    if (transfer_->multi) transfer_->curl->multi_wakeup(transfer_->multi);
}

void WebRequest::Run(std::string url, WebRequestOptions options) {
    Transfer& transfer = *transfer_;
    // Loaded here, on the request's own thread, so that the first request costs the main
    // thread nothing.
    const CurlLibrary* curl = CurlLibrary::Get();
    if (!curl) {
        result_ = WebResult::ConnectionError;
        error_ = "Web requests are not available";
        done_.store(true, std::memory_order_release);
        return;
    }
    CURL* easy = curl->easy_init();
    CURLM* multi = curl->multi_init();
    CURLcode code = CURLE_FAILED_INIT;
    bool finished = false;

    if (easy && multi) {
        curl->easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl->easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // With maxRedirects at 0 a 302 is itself the answer and ends as a Success. Negative values
        // count as 0, because libcurl takes -1 as unlimited.
        curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
        curl->easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, options.maxRedirects)));
        curl->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
        curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(options.totalTimeoutSeconds));
        curl->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
        // No Accept-Encoding is sent: the documents are small, and an answer stays the bytes the
        // server sent, which is what the size cap counts.
        curl->easy_setopt(easy, CURLOPT_USERAGENT, "tamblo");
        curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::WriteBody);
        curl->easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);

        if (curl->multi_add_handle(multi, easy) == CURLM_OK) {
            {
                std::lock_guard<std::mutex> lock(transfer.multiMutex);
                transfer.multi = multi;
                transfer.curl = curl;
            }
            int running = 1;
            while (!transfer.abort.load() && running > 0) {
                if (curl->multi_perform(multi, &running) != CURLM_OK) break;
                // Sleeps until there is network activity, a libcurl timer is due, Abort() wakes it
                // or the poll interval has passed.
                if (running > 0) curl->multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
            }
            int left = 0;
            // Read after an abort too: a transfer that had ended before the flag was noticed keeps
            // its own result.
            while (CURLMsg* message = curl->multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                    code = message->data.result;
                    finished = true;
                }
            }
            {
                // Withdrawn under the lock before the cleanup below, so that Abort() cannot wake a
                // freed handle.
                std::lock_guard<std::mutex> lock(transfer.multiMutex);
                transfer.multi = nullptr;
            }
            curl->multi_remove_handle(multi, easy);
        }
    }

    if (finished && code == CURLE_OK) {
        result_ = WebResult::Success;
        curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode_);
        text_ = std::move(transfer.body);
    } else {
        result_ = WebResult::ConnectionError;
        // A declared length over the cap is refused by libcurl itself; a body that outgrows it
        // without notice is stopped by WriteBody(), and tooLarge then replaces libcurl's generic
        // write error.
        if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            error_ = kTooLarge;
        } else if (!finished) {
            error_ = kAborted;
        } else {
            error_ = curl->easy_strerror(code);
        }
        if (easy) curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode_);
    }
    if (multi) curl->multi_cleanup(multi);
    if (easy) curl->easy_cleanup(easy);
    done_.store(true, std::memory_order_release);
}

}  // namespace tb
