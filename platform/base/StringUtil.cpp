/*
 * Text helpers that work byte by byte and do not depend on the locale. Both number parsers go
 * through one template, which drops a leading plus, hands the rest to std::from_chars and accepts
 * the result only if every character was used. Failure comes back as an empty optional.
 */
#include "platform/base/StringUtil.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tb {

namespace {

bool IsSpace(char c) {
    // Tab to carriage return are five neighbouring codes, 9 to 13. Bytes of multi-byte UTF-8
    // characters fall outside the range whether char is signed or not.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// std::from_chars rejects a leading '+', which people do write; a sign after it stays invalid.
std::string_view SkipPlus(std::string_view text) {
    // A lone "+" and "+-1" keep their plus, so from_chars rejects them; without the sign test,
    // "+-1" would be read as -1.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = SkipPlus(text);
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // For "2b" the parse succeeds with 2 but ptr stops at 'b', short of end. An int that does not
    // fit sets the error instead.
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator, bool skipEmpty) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t stop = text.find(separator, start);
        std::string_view piece =
            text.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start);
        if (!skipEmpty || !piece.empty()) pieces.emplace_back(piece);
        if (stop == std::string_view::npos) break;
        // For "a,,b" start goes 0, 2, 3. After a trailing separator it equals the text's length,
        // which substr still allows, so the last piece is empty.
        start = stop + 1;
    }
    return pieces;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    std::optional<float> value = ParseWhole<float>(text);
    // from_chars accepts "inf" and "nan" as floats, so they have to be turned away here.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace tb
