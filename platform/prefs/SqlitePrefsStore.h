#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs/IPrefsStore.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/prefs/PrefsValue.h"
#include "platform/prefs/SqliteConnection.h"
#include "platform/prefs/SqliteStatement.h"
#include "platform/prefs/WalCheckpointer.h"

namespace tb {

// Preferences in one SQLite file: table prefs (key TEXT PRIMARY KEY, type INTEGER, value), in WAL
// mode with synchronous=NORMAL. Every Set and Delete is one statement in autocommit mode, hence
// its own transaction: a crash loses at most the last write, never half of one. Reads are served
// from a copy of the table loaded at open and never touch the disk. The log is folded into the
// file by a WalCheckpointer on a thread of its own, never inside a write. Use OpenPrefs() for the
// fallback policy around corrupt or unreachable files.
class SqlitePrefsStore final : public IPrefsStore {
public:
    enum class Failure {
        None,
        // Not a database, damaged, or a database of another shape: safe to move aside.
        Corrupt,
        // Could not be opened or written right now (permissions, locks, I/O): leave it alone.
        Unavailable,
    };

    struct OpenResult {
        std::unique_ptr<SqlitePrefsStore> store;
        Failure failure = Failure::None;
        std::string reason;
    };

    // Opens or creates `file`. A file that fails is closed again untouched: nothing is written
    // to it before it has been read and checked.
    static OpenResult Open(const std::filesystem::path& file);

    // Every valid entry of `file`, read without writing to it or beside it (for a folder that
    // cannot be written); nothing when it cannot be read.
    static std::optional<PrefsMap> ReadOnly(const std::filesystem::path& file);

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Asks for the log to be folded into the main file, off this thread; returns at once.
    void Save() override;
    // Closes the connection, which folds the log into the main file and removes the -wal and
    // -shm files. Reads go on from the cache; a later write opens the file again.
    void Close() override;

    const std::filesystem::path& File() const { return file_; }
    // The background checkpoints run so far (tests and benchmarks); -1 without a checkpointer.
    int BackgroundCheckpoints() const { return checkpointer_ ? checkpointer_->Checkpoints() : -1; }

private:
    SqlitePrefsStore() = default;

    // The SQLite result code.
    int PrepareStatements();
    // Opens the connection again after Close; false (logged once) when the file cannot be.
    bool Reconnect();
    void Write(std::string_view key, PrefsValue value);
    // Hands the log's checkpoints to a thread of their own (WAL files only).
    void StartCheckpointer();
    // After a committed write or delete.
    void Committed();
    // Logs a failed statement once per kind, so a full disk does not flood the log every frame.
    void ReportFailure(const char* what, int resultCode);

    std::filesystem::path file_;
    MemoryPrefsStore cache_;
    // Declared before the statements, so they are finalized before it closes.
    SqliteConnection db_;
    SqliteStatement upsert_;
    SqliteStatement deleteOne_;
    SqliteStatement deleteAll_;
    // Declared last: it goes first, so the store's own close is the log's last connection (which
    // folds the log and removes its files).
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

}  // namespace tb
