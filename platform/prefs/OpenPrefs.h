#pragma once

#include <filesystem>
#include <memory>

#include "platform/prefs/IPrefsStore.h"

namespace tb {

inline constexpr const char* kPrefsFileName = "prefs.sqlite3";

// The game's preference store for `dataDir` (created if missing): a SqlitePrefsStore on
// dataDir/prefs.sqlite3 when possible. Never throws and never returns null:
// - a file that is not a database, is damaged or has another schema is renamed to
//   prefs.sqlite3.corrupt-<UTC YYYYmmddTHHMMSSZ> (its -wal, -shm and -journal files alongside)
//   and a fresh store takes its place, with one warning;
// - a folder that cannot be written, or a file that cannot be opened for writing, gives a
//   MemoryPrefsStore holding whatever could still be read from the file, with one warning.
// A readable save is never deleted or overwritten.
std::unique_ptr<IPrefsStore> OpenPrefs(const std::filesystem::path& dataDir);

}  // namespace tb
