#pragma once

#include <string>

namespace tb {

// A problem found in a script, located the way compilers do so that editors can jump to it.
struct ScriptError {
    std::string file;
    // 1-based; 0 when the problem concerns the whole file (it could not be read).
    int line = 0;
    std::string message;

    // "tour.script:12: expected 'tap <x> <y>', got 'tap 10'"
    std::string ToString() const {
        return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
    }
};

}  // namespace tb
