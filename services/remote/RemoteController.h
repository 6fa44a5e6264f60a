#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/data/AppInfor.h"
#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Routine.h"
#include "platform/web/WebRequestOptions.h"

// Fetches the remote configuration once per launch, in the background, and copies what it
// accepts into the stored AppInfor, which the ads read at the next launch. A document is taken
// only when its version_code and update_mode and the stored version_code are all integers (after
// trimming); a member given as a JSON number or boolean reads as its text (RemoteDocument.h). A
// request that gets no answer (no network, refused, TLS, time-out, an answer over the size cap)
// logs "tamblo_android.json: Error: <reason>" and runs the callback; an answer that is not a
// JSON object ends the fetch with nothing stored and no callback. Leaving (a quit) aborts a
// fetch in flight without waiting for the server.
class RemoteController : public SingletonComponent<RemoteController> {
public:
    static constexpr const char* kPath = "/Adc/tamblo_android.json";

    // The build's remote host followed by kPath.
    static std::string ConfiguredUrl();
    // Time-outs and size cap of the fetch (tests shorten them).
    static void SetRequestOptions(tb::WebRequestOptions options);
    static tb::WebRequestOptions RequestOptions();

    // Starts the fetch of the configured document and returns at once; `callBack` (may be
    // empty) runs once the response has been handled.
    void Initilize(std::function<void()> callBack = {});
    // The fetch itself, run as a routine on this component across frames.
    tb::Routine Get_Json(std::string uri, std::function<void()> callBack);
    // Copies the twelve configuration members from `update` into `current`, absent values
    // included; the version name, product and update texts stay as they were.
    static void ChangeAppInfor(AppInfor& current, const AppInfor& update);
    // The check and copy of one answer, apart from the network and the store: copies what is
    // accepted from `remote` (as ParseRemoteDocument reads it) into `stored`. False, with
    // `stored` untouched, when refused.
    static bool AcceptDocument(const AppInfor& remote, AppInfor& stored);

    bool IsFetching() const { return fetching_; }

    void DumpFields(nlohmann::json& out) const override;

private:
    void HandleAnswer(const AppInfor& remote);

    bool fetching_ = false;
};
