#pragma once

#include <optional>
#include <string_view>

#include "core/data/AppInfor.h"
#include "platform/base/Json.h"

// Reads the remote configuration document into a record. Members are meant to be JSON strings,
// but a server's file is edited by hand and `"inter_delay": 45` or `"admob_show_inter": 1` is
// an easy slip, which would otherwise switch interstitials off from the next launch: a number
// or a boolean reads as its JSON text ("45", "1", "1.5", "true"). Missing members and any other
// type (null, arrays, objects) read as absent (empty). Unknown members are ignored.
AppInfor ReadRemoteDocument(const tb::Json& document);

// The response body as a document: nothing when it is not a JSON object (not JSON, empty, an
// HTML error page, an array, null).
std::optional<AppInfor> ParseRemoteDocument(std::string_view body);
