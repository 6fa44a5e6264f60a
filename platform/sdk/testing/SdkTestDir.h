#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "platform/sdk/EventLog.h"

namespace tb::sdk::testing {

// A fresh data directory for the stand-ins' files for the life of the object, with the event
// record cleared, and readers for what they wrote.
class SdkTestDir {
public:
    SdkTestDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("tamblo-sdk-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        EventLog::SetDirectory(path_);
        EventLog::ClearRecord();
    }
    ~SdkTestDir() {
        EventLog::SetDirectory({});
        EventLog::ClearRecord();
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    SdkTestDir(const SdkTestDir&) = delete;
    SdkTestDir& operator=(const SdkTestDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    std::string EventsText() const {
        std::ifstream in(path_ / EventLog::kFileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Every line of events.jsonl that parses, in order, members in their written order.
    std::vector<OrderedJson> EventLines() const {
        std::vector<OrderedJson> lines;
        std::ifstream in(path_ / EventLog::kFileName, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (auto json = ParseOrderedJson(line)) lines.push_back(*json);
        }
        return lines;
    }

private:
    std::filesystem::path path_;
};

}  // namespace tb::sdk::testing
