#pragma once

#include <string>
#include <string_view>

namespace tb {

// Decodes UTF-8; malformed bytes become U+FFFD one byte at a time, so bad text still shows.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace tb
