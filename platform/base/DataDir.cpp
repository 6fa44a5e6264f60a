/*
 * Picks the folder for the game's files, creates it and finds out whether it can be written.
 * Resolve takes the path from ResolvePath, makes the folder, and probes it with IsWritable only
 * once it is known to exist. A folder that cannot be made is logged here; one that exists but
 * refuses writes only shows in Writable().
 */
#include "platform/base/DataDir.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>

#include "platform/base/Log.h"

namespace tb {

namespace {

// An unset variable and an empty one both come back as an empty view.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// "a/./b/" and "a/b" name one folder.
std::filesystem::path Normal(const std::filesystem::path& dir) {
    std::filesystem::path normal = dir.lexically_normal();
    // A trailing slash leaves an empty last part, which parent_path drops: "a/b/" becomes "a/b".
    // The root "/" has no relative path and is kept.
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal;
}

// Guards readOnlyForTesting, which is stored in Normal form and is empty when no folder is marked.
std::mutex readOnlyMutex;
std::filesystem::path readOnlyForTesting;

bool IsReadOnlyForTesting(const std::filesystem::path& dir) {
    std::lock_guard lock(readOnlyMutex);
    return !readOnlyForTesting.empty() && Normal(dir) == readOnlyForTesting;
}

}  // namespace

std::filesystem::path DataDir::ResolvePath(std::string_view explicitDir) {
    namespace fs = std::filesystem;
    if (!explicitDir.empty()) return fs::path(explicitDir);
    if (std::string_view dir = Env("TAMBLO_DATA_DIR"); !dir.empty()) return fs::path(dir);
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
    // Kept apart from statError so that the later checks do not overwrite the reason the creation
    // failed.
    std::error_code createError;
    fs::create_directories(dataDir.path_, createError);
    std::error_code statError;
    // The folder's presence decides, not the result of the creation call.
    dataDir.exists_ = fs::is_directory(dataDir.path_, statError);
    if (!dataDir.exists_) {
        const bool fileInTheWay = fs::exists(dataDir.path_, statError);
        WarnUnwritableOnce(
            dataDir.path_,
            Str("data directory ", dataDir.path_.string(), " cannot be created (",
                fileInTheWay  ? std::string("a file of that name is in the way")
                : createError ? createError.message()
                              : std::string("it did not appear"),
                "): nothing is saved this run; settings, events and counts last until it ends"));
        return dataDir;
    }
    dataDir.writable_ = IsWritable(dataDir.path_);
    return dataDir;
}

bool DataDir::IsWritable(const std::filesystem::path& dir) {
    if (IsReadOnlyForTesting(dir)) return false;
    static std::atomic<unsigned> probeCounter{0};
    // The process id and the counter keep probes of other processes and threads from sharing a
    // name.
    std::filesystem::path probe =
        dir / Str(".write-probe-", static_cast<long>(::getpid()), "-", probeCounter.fetch_add(1));
    bool written = false;
    {
        std::ofstream file(probe, std::ios::binary | std::ios::trunc);
        // The flush forces the byte out now; otherwise it could sit in the buffer and a failed
        // write would go unnoticed.
        written = file.is_open() && static_cast<bool>(file << 'x') && static_cast<bool>(file.flush());
    }
    std::error_code error;
    // Runs after the inner block has closed the file. When the probe was not created there is
    // nothing to remove, and this is false too.
    bool removed = std::filesystem::remove(probe, error);
    return written && removed;
}

void DataDir::WarnUnwritableOnce(const std::filesystem::path& dir, std::string_view line) {
    // The key uses the Normal form, so "a/b" and "a/b/" count as one folder and share one warning.
    LogOnce(Str("datadir.unwritable.", Normal(dir).string()), LogLevel::Warning, line);
}

void DataDir::SetReadOnlyForTesting(const std::filesystem::path& dir) {
    std::lock_guard lock(readOnlyMutex);
    readOnlyForTesting = dir.empty() ? dir : Normal(dir);
}

std::filesystem::path DataDir::ExecutableDir() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty path tells the caller that the link could not be read.
    if (error) return {};
    return exe.parent_path();
}

}  // namespace tb
