/*
 * Copies a script line by line, dropping lines that begin with "screenshot"; indented ones stay.
 */
#include "toys/kit/testing/TourBlock.h"

#include <algorithm>

namespace toykit {

std::string TourWithoutPictures(std::string_view block) {
    std::string script;
    for (size_t at = 0; at < block.size();) {
        // A last line without a newline ends at the block's end.
        const size_t end = std::min(block.find('\n', at), block.size());
        const std::string_view line = block.substr(at, end - at);
        if (line.rfind("screenshot", 0) != 0) script += std::string(line) + "\n";
        at = end + 1;
    }
    return script;
}

}  // namespace toykit
