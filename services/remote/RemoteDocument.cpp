/*
 * Fills a record from a JSON object by walking the record's own field list and looking each name
 * up in the object.
 */
#include "services/remote/RemoteDocument.h"

#include <string>

namespace {

std::string MemberText(const tb::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return tb::DumpJson(value);
    return {};
}

}  // namespace

AppInfor ReadRemoteDocument(const tb::Json& document) {
    AppInfor remote;
    if (!document.is_object()) return remote;
    AppInfor::ForEachField(remote, [&](const char* name, std::string& value) {
        auto it = document.find(name);
        // An absent member leaves the field untouched, while one of an unsupported type overwrites
        // it with an empty string.
        if (it != document.end()) value = MemberText(*it);
    });
    return remote;
}

std::optional<AppInfor> ParseRemoteDocument(std::string_view body) {
    std::optional<tb::Json> document = tb::ParseJson(body);
    if (!document || !document->is_object()) return std::nullopt;
    return ReadRemoteDocument(*document);
}
