/*
 * Gives tests that touch the disk a folder of their own, a way to make a folder refuse writes, and
 * small helpers to list, read and write files there. Both classes do their work in the constructor
 * and undo it in the destructor, so scope order matters: a read-only guard declared after its
 * folder is released first. The destructors use the error-code overloads, so a failed cleanup is
 * ignored.
 */
#pragma once

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/DataDir.h"

namespace tb::test {

// A fresh folder under the system temp dir for one test, removed with everything in it.
class TestTempDir {
public:
    TestTempDir() {
        static std::atomic<int> counter{0};
        // The process id separates test programs running at once and the counter separates folders
        // within one process, as in tamblo-test-4242-0 and then tamblo-test-4242-1.
        path_ = std::filesystem::temp_directory_path() /
                ("tamblo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids get reused, so a folder left by an earlier run may carry this name; it is
        // emptied to keep the start fresh.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestTempDir() {
        std::error_code error;
        // Entries cannot be deleted from a folder without write permission, so the owner's rights
        // come back first in case a test took them away.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(path_, error);
    }
    TestTempDir(const TestTempDir&) = delete;
    TestTempDir& operator=(const TestTempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Makes `dir` read-only for this process while it lives: through its permission bits, which
// bind other users, and through DataDir's seam, which binds root as well.
class ScopedReadOnlyFolder {
public:
    explicit ScopedReadOnlyFolder(std::filesystem::path dir) : dir_(std::move(dir)) {
        std::error_code error;
        // Read and execute stay, so listing the folder and opening its files still work while
        // creating or deleting entries is refused.
        std::filesystem::permissions(
            dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec, error);
        DataDir::SetReadOnlyForTesting(dir_);
    }
    ~ScopedReadOnlyFolder() {
        DataDir::SetReadOnlyForTesting({});
        std::error_code error;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, error);
    }
    ScopedReadOnlyFolder(const ScopedReadOnlyFolder&) = delete;
    ScopedReadOnlyFolder& operator=(const ScopedReadOnlyFolder&) = delete;

private:
    std::filesystem::path dir_;
};

// The names in `dir`, sorted.
inline std::vector<std::string> FileNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code passed, a folder that cannot be opened gives an empty list. Iteration
    // order is unspecified, hence the sort below.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::vector<char> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as empty, the same result as an empty file.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<char>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace tb::test
