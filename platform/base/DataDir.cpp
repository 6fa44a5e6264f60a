/*
 * Picks the directory for the program's data, creates it and finds out whether it can be written
 * to. ResolvePath only chooses a path; Resolve then touches the disk, records the outcome in the
 * object's flags and logs a warning on failure. ExecutableDir stands apart and locates the running
 * program.
 */
#include "platform/base/DataDir.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/base/Log.h"

namespace tb {

namespace {

// An unset variable and an empty one look the same to callers.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

std::filesystem::path DataDir::ResolvePath(std::string_view explicitDir) {
    namespace fs = std::filesystem;
    if (!explicitDir.empty()) return fs::path(explicitDir);
    if (std::string_view dir = Env("TAMBLO_DATA_DIR"); !dir.empty()) return fs::path(dir);
    // A relative value is skipped, as it would depend on the working directory. '/data' gives
    // '/data/tamblo', whereas the two sources above are used unchanged.
    if (std::string_view xdg = Env("XDG_DATA_HOME"); !xdg.empty() && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / "tamblo";
    }
    if (std::string_view home = Env("HOME"); !home.empty())
        return fs::path(home) / ".local" / "share" / "tamblo";
    std::error_code error;
    fs::path temp = fs::temp_directory_path(error);
    if (error) temp = "/tmp";
    return temp / "tamblo";
}

DataDir DataDir::Resolve(std::string_view explicitDir) {
    namespace fs = std::filesystem;
    DataDir dataDir;
    dataDir.path_ = ResolvePath(explicitDir);
    std::error_code error;
    fs::create_directories(dataDir.path_, error);
    // Asks the disk, because create_directories also returns false when the directory was already
    // there.
    dataDir.exists_ = fs::is_directory(dataDir.path_, error);
    if (!dataDir.exists_) {
        LogWarning("data directory ", dataDir.path_.string(), " cannot be created: ", error.message());
        return dataDir;
    }
    dataDir.writable_ = IsWritable(dataDir.path_);
    if (!dataDir.writable_) LogWarning("data directory ", dataDir.path_.string(), " is not writable");
    return dataDir;
}

bool DataDir::IsWritable(const std::filesystem::path& dir) {
    // With the process id, the counter keeps simultaneous probes from sharing a file.
    static std::atomic<unsigned> probeCounter{0};
    std::filesystem::path probe =
        dir / Str(".write-probe-", static_cast<long>(::getpid()), "-", probeCounter.fetch_add(1));
    bool written = false;
    {
        std::ofstream file(probe, std::ios::binary | std::ios::trunc);
        // Flushing makes a failed write show up here instead of at closing.
        written = file.is_open() && static_cast<bool>(file << 'x') && static_cast<bool>(file.flush());
    }
    std::error_code error;
    bool removed = std::filesystem::remove(probe, error);
    return written && removed;
}

// Returns an empty path if the link cannot be read.
std::filesystem::path DataDir::ExecutableDir() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return exe.parent_path();
}

}  // namespace tb
