/*
 * Chooses the preference store for a data folder and degrades step by step instead of failing. An
 * unwritable folder, or a file that is merely unavailable, leads to a memory store filled with
 * what a read-only pass can recover. Other open failures move the file aside and try once more on
 * the freed name. The writability check has to come before the first real open, and the rename
 * before the second.
 */
#include "platform/prefs/OpenPrefs.h"

#include <ctime>
#include <system_error>

#include "platform/base/DataDir.h"
#include "platform/base/Log.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/prefs/SqlitePrefsStore.h"

namespace tb {

namespace {

namespace fs = std::filesystem;

// UTC keeps the stamp independent of the local time zone, and the format has no colons or spaces.
// The result is 16 characters, well inside the buffer.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::size_t length = std::strftime(text, sizeof(text), "%Y%m%dT%H%M%SZ", &utc);
    return std::string(text, length);
}

// The companions SQLite keeps beside a database; they move with it so the moved copy still opens
// with its last writes.
constexpr const char* kSiblings[] = {"-wal", "-shm", "-journal"};

// Renames `file` and its companions to <file>.corrupt-<stamp>[-n]; the returned path is empty
// when the main file could not be moved, in which case nothing else is touched.
fs::path MoveAside(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + UtcStamp();
    std::error_code error;
    fs::path target = base;
    // Two moves within one second share a stamp, so a taken name gets -1, then -2 and so on.
    for (int n = 1; fs::exists(target, error) && n < 1000; ++n) target = base + "-" + std::to_string(n);
    fs::rename(file, target, error);
    if (error) {
        LogError("preferences: cannot move ", file.string(), " aside: ", error.message());
        return {};
    }
    // The suffix goes after the complete new name, because SQLite looks for companions under the
    // database's own name. A companion that cannot be moved is only a warning, as the main file
    // has already been moved.
    for (const char* suffix : kSiblings) {
        fs::path sibling = file.string() + suffix;
        if (!fs::exists(sibling, error)) continue;
        fs::rename(sibling, target.string() + suffix, error);
        if (error) LogWarning("preferences: cannot move ", sibling.string(), " aside: ", error.message());
    }
    return target;
}

// `saved` tells whether a read succeeded, not whether it found any keys: a readable but empty file
// still counts as saved.
std::string FallbackLine(std::string_view why, bool saved) {
    return Str("preferences: ", why, "; ",
               saved ? "using the saved values without writing them back" : "starting empty",
               ", changes last for this session only");
}

std::unique_ptr<IPrefsStore> MemoryFallback(const fs::path& file, std::string_view why) {
    std::optional<PrefsMap> saved = SqlitePrefsStore::ReadOnly(file);
    LogWarning(FallbackLine(why, saved.has_value()));
    return std::make_unique<MemoryPrefsStore>(saved ? std::move(*saved) : PrefsMap{});
}

}  // namespace

std::unique_ptr<IPrefsStore> OpenPrefs(const fs::path& dataDir) {
    const fs::path file = dataDir / kPrefsFileName;
    std::error_code error;
    // The error is not examined here; a folder that could not be created is caught by the
    // writability check that follows.
    fs::create_directories(dataDir, error);
    if (!DataDir::IsWritable(dataDir)) {
        // Said once for the folder: the event log and the counters cannot write there either.
        std::optional<PrefsMap> saved = SqlitePrefsStore::ReadOnly(file);
        DataDir::WarnUnwritableOnce(
            dataDir, FallbackLine(Str("folder ", dataDir.string(), " is not writable"), saved.has_value()));
        return std::make_unique<MemoryPrefsStore>(saved ? std::move(*saved) : PrefsMap{});
    }

    SqlitePrefsStore::OpenResult opened = SqlitePrefsStore::Open(file);
    if (opened.store) return std::move(opened.store);
    // Unavailable says nothing against the content, so the file stays where it is and is read
    // without being renamed.
    if (opened.failure == SqlitePrefsStore::Failure::Unavailable) {
        return MemoryFallback(file, Str("cannot open ", file.string(), " (", opened.reason, ")"));
    }

    fs::path moved = MoveAside(file);
    // The file still holds its name here, so opening again would meet the same content.
    if (moved.empty()) return MemoryFallback(file, Str(file.string(), " is unreadable and cannot be moved"));
    SqlitePrefsStore::OpenResult fresh = SqlitePrefsStore::Open(file);
    if (!fresh.store)
        return MemoryFallback(file, Str("cannot create ", file.string(), " (", fresh.reason, ")"));
    // Logged after the second open succeeds, so a failed retry gives the fallback's warning
    // instead of this one.
    LogWarning("preferences: ", file.string(), " was unreadable (", opened.reason, "); kept as ",
               moved.string(), ", starting with fresh preferences");
    return std::move(fresh.store);
}

}  // namespace tb
