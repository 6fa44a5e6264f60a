/*
 * Maps each level to a string literal, so the returned view stays valid; values outside the
 * enumerators give "?".
 */
#include "platform/base/LogLevel.h"

namespace tb {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace tb
