#pragma once

#include <filesystem>
#include <string_view>

namespace tb {

// Where the game keeps its files (prefs.sqlite3, events.jsonl, crash reports, screenshots).
class DataDir {
public:
    // The first of: `explicitDir` (from --data-dir), $TAMBLO_DATA_DIR, $XDG_DATA_HOME/tamblo,
    // $HOME/.local/share/tamblo, and as a last resort <temp>/tamblo. Empty values count as
    // unset, and a relative $XDG_DATA_HOME is ignored as the XDG rules ask. Touches nothing.
    static std::filesystem::path ResolvePath(std::string_view explicitDir = {});

    // Resolves the path, creates it with its parents and checks that it is writable. Never
    // throws; a folder that cannot be made is logged with the reason, and both show in
    // Exists() and Writable() (the store that needs the folder says what an unwritable one
    // means for the player).
    static DataDir Resolve(std::string_view explicitDir = {});

    // Creates and removes a probe file, which is the only reliable test: permission bits lie
    // for root and on read-only mounts.
    static bool IsWritable(const std::filesystem::path& dir);

    // One line a run for a data folder that cannot be written: every writer of the folder (its
    // creation, the store, the event log, the counters) reports through this, the first one's
    // `line` is written and later calls for the same folder say nothing.
    static void WarnUnwritableOnce(const std::filesystem::path& dir, std::string_view line);

    // Tests: IsWritable(dir) is false for `dir` (an empty path clears it), as on a read-only
    // mount. Root writes through permission bits, so tests running as root reach the read-only
    // paths only this way.
    static void SetReadOnlyForTesting(const std::filesystem::path& dir);

    // The folder of the running executable (from /proc/self/exe), where the build copies the
    // files it ships; empty when it cannot be read.
    static std::filesystem::path ExecutableDir();

    const std::filesystem::path& Path() const { return path_; }
    bool Exists() const { return exists_; }
    bool Writable() const { return writable_; }

private:
    std::filesystem::path path_;
    bool exists_ = false;
    bool writable_ = false;
};

}  // namespace tb
