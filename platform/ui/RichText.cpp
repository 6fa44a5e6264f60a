/*
 * Turns label text into the code points to show, with a colour for each. DecodeLabelText decodes
 * the UTF-8 and, for rich labels, hands the result to ParseRichText, which scans it once from left
 * to right. At each '<' it asks OpeningTag for a colour and a tag length, and it keeps the open
 * colours on a stack so that a nested span returns to the outer colour when it closes.
 */
#include "platform/ui/RichText.h"

#include <optional>

#include "platform/ui/Utf8.h"

namespace tb {

namespace {

constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";

// Gives -1 for a non-digit; OpeningTag tests the whole value for that before it computes with the
// results.
int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// The colours a tag may name instead of giving digits, as rich text commonly knows them.
struct NamedColor {
    std::u32string_view name;
    uint8_t r, g, b;
};
constexpr NamedColor kNamed[] = {
    {U"aqua", 0, 255, 255},        {U"black", 0, 0, 0},      {U"blue", 0, 0, 255},
    {U"brown", 165, 42, 42},       {U"cyan", 0, 255, 255},   {U"darkblue", 0, 0, 160},
    {U"fuchsia", 255, 0, 255},     {U"green", 0, 128, 0},    {U"grey", 128, 128, 128},
    {U"lightblue", 173, 216, 230}, {U"lime", 0, 255, 0},     {U"magenta", 255, 0, 255},
    {U"maroon", 128, 0, 0},        {U"navy", 0, 0, 128},     {U"olive", 128, 128, 0},
    {U"orange", 255, 165, 0},      {U"purple", 128, 0, 128}, {U"red", 255, 0, 0},
    {U"silver", 192, 192, 192},    {U"teal", 0, 128, 128},   {U"white", 255, 255, 255},
    {U"yellow", 255, 255, 0},
};

// Memory order r, g, b, a, as Color::ToRGBA8 packs it.
uint32_t Pack(const uint8_t (&bytes)[4]) {
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

// The colour of an opening tag at `at`, and the tag's length.
std::optional<std::pair<uint32_t, size_t>> OpeningTag(std::u32string_view s, size_t at) {
    if (s.substr(at, kOpen.size()) != kOpen) return std::nullopt;
    const size_t valueAt = at + kOpen.size();
    // The value runs to the first '>', so in `<color=<color=red>` the outer attempt fails, its
    // characters come out as text and the inner tag is still found.
    const size_t end = s.find(U'>', valueAt);
    if (end == std::u32string_view::npos) return std::nullopt;
    const std::u32string_view value = s.substr(valueAt, end - valueAt);
    // Counted from the '<' through the '>', so `<color=#ff0000>` gives 15.
    const size_t length = end + 1 - at;
    if (!value.empty() && value[0] == U'#') {
        const size_t digits = value.size() - 1;
        if (digits != 6 && digits != 8) return std::nullopt;
        for (size_t i = 1; i < value.size(); ++i)
            if (HexDigit(value[i]) < 0) return std::nullopt;
        // Alpha starts at 255, so six digits give an opaque colour: `#ff0000` packs to 0xFF0000FF.
        uint8_t bytes[4] = {0, 0, 0, 255};
        for (size_t b = 0; b < digits / 2; ++b)
            bytes[b] = static_cast<uint8_t>(HexDigit(value[1 + 2 * b]) * 16 + HexDigit(value[2 + 2 * b]));
        return std::make_pair(Pack(bytes), length);
    }
    for (const NamedColor& c : kNamed) {
        if (value == c.name) {
            const uint8_t bytes[4] = {c.r, c.g, c.b, 255};
            return std::make_pair(Pack(bytes), length);
        }
    }
    return std::nullopt;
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
            // With nothing open this test fails and the '<' falls through to be copied as text.
            if (!open.empty() && source.substr(i, kClose.size()) == kClose) {
                open.pop_back();
                i += kClose.size();
                continue;
            }
        }
        // The three containers grow together, so one index means the same code point in each;
        // untagged ones get white as a filler.
        out.text.push_back(source[i]);
        out.colors.push_back(open.empty() ? 0xFFFFFFFFu : open.back());
        out.tagged.push_back(!open.empty());
        ++i;
    }
    // Text that merely holds a '<' ends with empty arrays, as after the early return, so HasColors
    // stays false.
    if (!anyTag) {
        out.colors.clear();
        out.tagged.clear();
    }
    return out;
}

RichText DecodeLabelText(std::string_view utf8, bool rich) {
    if (rich) return ParseRichText(DecodeUtf8(utf8));
    RichText plain;
    plain.text = DecodeUtf8(utf8);
    return plain;
}

}  // namespace tb
