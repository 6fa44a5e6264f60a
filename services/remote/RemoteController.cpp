/*
 * Fetches the configuration document in a routine on the component and merges what passes the
 * check into the stored AppInfor. Initilize starts Get_Json, which waits across frames for the
 * request, parses the answer and passes a document to HandleAnswer. HandleAnswer lets
 * AcceptDocument check and copy, and writes the record back only when that succeeds. The fetch
 * takes its limits from one process-wide options object, so they must be set before Initilize.
 */
#include "services/remote/RemoteController.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/data/DataAPIController.h"
#include "core/pattern/InvokeGuarded.h"
#include "core/settings/BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/base/StringUtil.h"
#include "platform/web/WebRequest.h"
#include "services/remote/RemoteDocument.h"

namespace {

tb::WebRequestOptions& Options() {
    static tb::WebRequestOptions options;
    return options;
}

// The text after the URL's last "/", which names the document without naming the host.
std::string LastSegment(const std::string& uri) {
    const std::size_t slash = uri.rfind('/');
    return slash == std::string::npos ? uri : uri.substr(slash + 1);
}

// Names under .invalid never resolve (RFC 6761); the shipped placeholder host is one.
bool HostNeverResolves(const std::string& uri) {
    const std::size_t scheme = uri.find("://");
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t end = uri.find_first_of(":/?#", start);
    std::string host =
        tb::ToLower(uri.substr(start, end == std::string::npos ? std::string::npos : end - start));
    // A full DNS name may end in a dot; left on, it would defeat the suffix test below.
    if (!host.empty() && host.back() == '.') host.pop_back();
    return host == "invalid" || tb::EndsWith(host, ".invalid");
}

// " 3 \n" passes, while "1.0", "2b" and "" do not.
bool IsInteger(const std::string& text) {
    return tb::ParseInt(tb::Trim(text)).has_value();
}

}  // namespace

std::string RemoteController::ConfiguredUrl() {
    return BuildSettings::Current().RemoteHost() + kPath;
}

void RemoteController::SetRequestOptions(tb::WebRequestOptions options) {
    Options() = options;
}

tb::WebRequestOptions RemoteController::RequestOptions() {
    return Options();
}

void RemoteController::Initilize(std::function<void()> callBack) {
    StartRoutine(Get_Json(ConfiguredUrl(), std::move(callBack)));
}

tb::Routine RemoteController::Get_Json(std::string uri, std::function<void()> callBack) {
    if (HostNeverResolves(uri)) {
        // A build with no remote host of its own: asking would only fail a DNS look-up and warn on
        // every launch. The stored values stay, as after a request that got no answer.
        co_await tb::NextFrame();
        // This path never sets fetching_.
        if (callBack) InvokeGuarded(callBack, "The remote configuration's callback");
        co_return;
    }
    fetching_ = true;
    // Owned by this routine: when the routine ends or its host goes, the request is aborted.
    std::unique_ptr<tb::WebRequest> request = tb::WebRequest::Get(uri, Options());
    // The raw pointer stays valid through the wait because `request` lives in the routine's frame
    // and is reset only further down.
    const tb::WebRequest* pending = request.get();
    co_await tb::Until([pending] { return pending->IsDone(); });
    // No co_await follows, so storing and the callback happen in this same resumption; the
    // callback already sees IsFetching() false.
    fetching_ = false;

    // The HTTP status is not looked at: a 404 whose body is a document is read like any other.
    if (request->Result() == tb::WebResult::ConnectionError) {
        tb::LogWarning(LastSegment(uri), ": Error: ", request->Error());
    } else {
        std::optional<AppInfor> document = ParseRemoteDocument(request->Text());
        if (!document) {
            tb::LogWarning(LastSegment(uri),
                           ": the answer is not a configuration document; nothing is stored");
            co_return;
        }
        // A refused document does not end the routine, so the callback below still runs.
        HandleAnswer(*document);
    }
    request.reset();
    if (callBack) InvokeGuarded(callBack, "The remote configuration's callback");
}

void RemoteController::HandleAnswer(const AppInfor& remote) {
    DataAPIController* data = DataAPIController::Instance();
    if (!data) return;
    std::shared_ptr<AppInfor> stored = data->GetAppInfo();
    if (!stored) return;
    if (AcceptDocument(remote, *stored)) data->UpdateAppInfor(stored);
}

bool RemoteController::AcceptDocument(const AppInfor& remote, AppInfor& stored) {
    // The versions are tested for form only, never compared, so "0" replaces a stored "1".
    // update_mode takes part in the check but is not among the copied members.
    if (!IsInteger(remote.version_code) || !IsInteger(stored.version_code) ||
        !IsInteger(remote.update_mode)) {
        tb::LogWarning("The remote configuration is not accepted: its version numbers are not integers");
        return false;
    }
    ChangeAppInfor(stored, remote);
    return true;
}

void RemoteController::ChangeAppInfor(AppInfor& current, const AppInfor& update) {
    current.version_code = update.version_code;
    current.admob_show_banner = update.admob_show_banner;
    current.admob_show_inter = update.admob_show_inter;
    current.admob_show_native = update.admob_show_native;
    current.admob_show_reward = update.admob_show_reward;
    current.inter_start = update.inter_start;
    current.inter_delay = update.inter_delay;
    current.admob_banner = update.admob_banner;
    current.admob_inter = update.admob_inter;
    current.admob_native = update.admob_native;
    current.admob_reward = update.admob_reward;
    current.admob_account = update.admob_account;
}

void RemoteController::DumpFields(nlohmann::json& out) const {
    out["fetching"] = fetching_;
}
