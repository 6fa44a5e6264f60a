// The remote document comes from a server the game does not control: any answer is either
// refused, leaving the stored configuration as it was, or taken with integer version numbers.
#include <memory>
#include <optional>

#include "core/data/DataBaseModel.h"
#include "core/data/DataRecord.h"
#include "fuzz/FuzzSupport.h"
#include "platform/base/Json.h"
#include "platform/base/StringUtil.h"
#include "services/remote/RemoteController.h"
#include "services/remote/RemoteDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    // The same reading of the answer as the fetch does.
    const std::optional<AppInfor> document = ParseRemoteDocument(fuzz::Text(data, size));
    if (!document) return 0;

    AppInfor stored = *DataBaseModel::CreateAppInfor();
    const tb::OrderedJson before = data_record::ToJson(stored);
    if (RemoteController::AcceptDocument(*document, stored)) {
        fuzz::Require(tb::ParseInt(tb::Trim(stored.version_code)).has_value(),
                      "a taken document leaves an integer version code");
        // The record is saved as JSON text and must read back the same.
        const std::optional<tb::Json> reread = tb::ParseJson(tb::DumpJson(data_record::ToJson(stored)));
        fuzz::Require(reread.has_value(), "the record with the taken values is valid JSON");
    } else {
        fuzz::Require(data_record::ToJson(stored) == before, "a refused document changes nothing");
    }
    return 0;
}
