#pragma once

#include <cstdint>
#include <string_view>

namespace tb {

enum class LogLevel : std::uint8_t { Debug, Info, Warning, Error };

// Short lower-case name used as the line prefix of the default sink ("debug", "info", ...).
std::string_view LogLevelName(LogLevel level);

}  // namespace tb
