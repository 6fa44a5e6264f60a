#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

// Text with colour tags, `<color=#RRGGBB>…</color>`, `<color=#RRGGBBAA>…</color>` or a colour by
// its lower-case name (`<color=white>`: black, white, grey, silver, red, maroon, orange, brown,
// yellow, olive, lime, green, teal, cyan or aqua, lightblue, blue, darkblue, navy, purple,
// magenta or fuchsia), nested as deep as wanted. The tags are taken out of the shown text; a tag that is not
// well formed, and a closing tag with nothing open, stay as written, so a typo shows instead of eating text.
// An opening tag never closed colours to the end.
struct RichText {
    std::u32string text;
    // Per code point of `text`: the colour it was tagged with (RGBA8 as Color::ToRGBA8 packs it),
    // meaningful where `tagged` says so. Both empty when the source had no tags.
    std::vector<uint32_t> colors;
    std::vector<bool> tagged;

    bool HasColors() const { return !tagged.empty(); }
    bool IsTagged(size_t i) const { return i < tagged.size() && tagged[i]; }
};

RichText ParseRichText(std::u32string_view source);

// What a label shows of its UTF-8 text: the code points, with their tag colours when `rich`.
RichText DecodeLabelText(std::string_view utf8, bool rich);

}  // namespace tb
