#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tb {

// Writes RGBA8 pixels (top row first) as a PNG, creating the folder. False with a reason on failure.
bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height,
              std::string& error);

}  // namespace tb
