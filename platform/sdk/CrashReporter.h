#pragma once

#include <filesystem>
#include <string>

namespace tb::sdk {

// Stand-in for the cloud SDK's crash reporter: each non-fatal report becomes one JSON file in
// crash_reports/ of the data directory. Like the phone SDK it works only once the cloud SDK's
// dependency check has passed; a report before that is dropped, not kept for later.
class CrashReporter {
public:
    static constexpr const char* kFolder = "crash_reports";

    // Returns whether the report was written.
    static bool RecordException(const std::string& type, const std::string& message);
    static std::filesystem::path Folder();
};

}  // namespace tb::sdk
