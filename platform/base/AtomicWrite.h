#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tb {

// Replaces `file` with `contents` so that a crash or power loss at any point leaves either the
// old file or the new one, never an empty or half-written one: the bytes go to a temporary file
// in the same folder, which is synced, renamed over `file`, and the folder synced. Creates the
// folder when missing. For the small files the game rewrites whole (counters, answers, marks,
// reports, screenshots); appends and databases have their own schemes. Never throws; false with
// a one-line reason in `error` (when given) on failure, and then `file` is as it was.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string* error = nullptr);

}  // namespace tb
