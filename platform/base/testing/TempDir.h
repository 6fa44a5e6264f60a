#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace tb::test {

// A folder of the test's own under the system temp folder: mkdtemp gives it a fresh name and
// owner-only access, so parallel runs and other users never meet its files. Removed with
// everything in it. Path() is empty if the folder could not be made.
class TempDir {
public:
    explicit TempDir(const std::string& label = "test") {
        std::error_code error;
        std::string pattern =
            (std::filesystem::temp_directory_path(error) / ("tamblo-" + label + "-XXXXXX")).string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()) != nullptr) path_ = name.data();
    }
    ~TempDir() {
        if (path_.empty()) return;
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace tb::test
