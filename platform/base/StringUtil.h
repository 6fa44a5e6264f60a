#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

// ASCII whitespace (space, \t, \n, \v, \f, \r) removed from both ends. The result views the
// argument, so it must not outlive it.
std::string_view Trim(std::string_view text);

// Pieces between each `separator`, empty pieces included unless `skipEmpty`: "a,,b" gives
// {"a", "", "b"} and "" gives {""}.
std::vector<std::string> Split(std::string_view text, char separator, bool skipEmpty = false);

bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);

// ASCII letters only; other bytes (UTF-8 included) pass through unchanged.
std::string ToLower(std::string_view text);

// The whole text must be a decimal integer with an optional sign: no spaces, no trailing
// characters, no overflow. Never throws.
std::optional<int> ParseInt(std::string_view text);

// The whole text must be a finite decimal number with an optional sign ("1.0", "-2.5e3", ".5");
// "2b", "", "inf", "nan" and values beyond float range give nothing. Never throws.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace tb
