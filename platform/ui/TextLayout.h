#pragma once

#include <string_view>
#include <vector>

namespace tb {

class Font;

// Lines of text broken to a width. Breaks go after spaces; a word wider than the line breaks
// between characters. Works in the text's own units (font size = em).
struct TextLayout {
    struct Line {
        size_t begin = 0;  // code point range, trailing spaces and the newline left out
        size_t end = 0;
        float width = 0;
    };
    std::vector<Line> lines;
    float maxWidth = 0;

    // `wrapWidth` <= 0 means no wrapping.
    static TextLayout Lay(const Font& font, std::u32string_view text, float size, float wrapWidth);
    // Height of `lineCount` lines with the given spacing multiplier.
    static float Height(const Font& font, float size, float lineSpacing, size_t lineCount);
};

}  // namespace tb
