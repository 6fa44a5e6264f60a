#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Json.h"

namespace tb::sdk {

// What the analytics stand-ins would have sent: one JSON line per delivered event, appended to
// events.jsonl in the data directory, so a person can read it:
//     {"time":"2024-05-01T10:00:00.123Z","sdk":"engine","event":"LevelStart","params":{...}}
// A line cut short by an earlier crash is closed off before the next line, so one bad tail never
// swallows later events. Lines also go to an in-memory record (the most recent ones) for tests.
// Callers never put secrets in a line. Safe from any thread.
class EventLog {
public:
    static constexpr const char* kFileName = "events.jsonl";
    static constexpr std::size_t kRecordCapacity = 4096;

    // Where events.jsonl goes; empty (the default) follows the application's data directory, so
    // a run without one keeps the record only.
    static void SetDirectory(std::filesystem::path directory);
    static std::filesystem::path File();
    // The folder the stand-ins keep their files in (the crash reporter's too); empty when none.
    static std::filesystem::path Directory();

    // Writes {"time", "sdk", "event", then the members of `fields`} as one line.
    static void Append(std::string_view sdk, std::string_view event,
                       const OrderedJson& fields = OrderedJson::object());

    // The lines appended in this process, oldest first, at most kRecordCapacity.
    static std::vector<OrderedJson> Record();
    static void ClearRecord();
};

}  // namespace tb::sdk
