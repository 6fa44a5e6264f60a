#include "platform/ui/RichText.h"

#include <optional>

namespace tb {

namespace {

constexpr std::u32string_view kOpen = U"<color=#";
constexpr std::u32string_view kClose = U"</color>";

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// The colour of an opening tag at `at`, and the tag's length.
std::optional<std::pair<uint32_t, size_t>> OpeningTag(std::u32string_view s, size_t at) {
    if (s.substr(at, kOpen.size()) != kOpen) return std::nullopt;
    const size_t digitsAt = at + kOpen.size();
    size_t digits = 0;
    while (digitsAt + digits < s.size() && HexDigit(s[digitsAt + digits]) >= 0) ++digits;
    if ((digits != 6 && digits != 8) || digitsAt + digits >= s.size() || s[digitsAt + digits] != U'>')
        return std::nullopt;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t b = 0; b < digits / 2; ++b) {
        bytes[b] =
            static_cast<uint8_t>(HexDigit(s[digitsAt + 2 * b]) * 16 + HexDigit(s[digitsAt + 2 * b + 1]));
    }
    // Memory order r, g, b, a, as Color::ToRGBA8 packs it.
    const uint32_t packed = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                            (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    return std::make_pair(packed, digits + kOpen.size() + 1);
}

}  // namespace

RichText ParseRichText(std::u32string_view source) {
    RichText out;
    if (source.find(U'<') == std::u32string_view::npos) {
        out.text = source;
        return out;
    }
    std::vector<uint32_t> open;
    bool anyTag = false;
    for (size_t i = 0; i < source.size();) {
        if (source[i] == U'<') {
            if (auto tag = OpeningTag(source, i)) {
                open.push_back(tag->first);
                anyTag = true;
                i += tag->second;
                continue;
            }
            if (!open.empty() && source.substr(i, kClose.size()) == kClose) {
                open.pop_back();
                i += kClose.size();
                continue;
            }
        }
        out.text.push_back(source[i]);
        out.colors.push_back(open.empty() ? 0xFFFFFFFFu : open.back());
        out.tagged.push_back(!open.empty());
        ++i;
    }
    if (!anyTag) {
        out.colors.clear();
        out.tagged.clear();
    }
    return out;
}

}  // namespace tb
