/*
 * Breaks text into lines in one greedy pass, summing advances and remembering the latest break
 * point. Newlines and overflowing characters close a line through push, which trims it and updates
 * the widest width.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/Font.h"

namespace tb {

TextLayout TextLayout::Lay(const Font& font, std::u32string_view text, float size, float wrapWidth) {
    TextLayout out;
    const bool wrap = wrapWidth > 0;
    size_t lineBegin = 0;
    float lineWidth = 0;
    // The last place a break can go: after a run of spaces.
    size_t breakAt = std::u32string_view::npos;
    float widthAtBreak = 0;

    auto push = [&](size_t begin, size_t end, float width) {
        // Trailing spaces neither count nor show.
        while (end > begin && text[end - 1] == U' ') {
            width -= font.Advance(U' ', size);
            --end;
        }
        // Subtracting advances can leave a width slightly below zero, so it is clamped.
        out.lines.push_back({begin, end, width < 0 ? 0 : width});
        if (width > out.maxWidth) out.maxWidth = width;
    };

    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            push(lineBegin, i, lineWidth);
            lineBegin = i + 1;
            lineWidth = 0;
            breakAt = std::u32string_view::npos;
            continue;
        }
        const float adv = font.Advance(c, size);
        // Spaces never start a new line, and i > lineBegin gives each wrapped line at least one
        // character, however narrow the box.
        if (wrap && c != U' ' && lineWidth + adv > wrapWidth && i > lineBegin) {
            if (breakAt != std::u32string_view::npos && breakAt > lineBegin) {
                push(lineBegin, breakAt, widthAtBreak);
                // Carry the word that did not fit to the next line.
                float carried = 0;
                // With advances of 10 and a wrap width of 40, "ab cd" overflows at d: "ab" is
                // pushed with width 20, and c carries 10 over.
                for (size_t k = breakAt; k < i; ++k) carried += font.Advance(text[k], size);
                lineBegin = breakAt;
                lineWidth = carried;
            } else {
                push(lineBegin, i, lineWidth);
                lineBegin = i;
                lineWidth = 0;
            }
            breakAt = std::u32string_view::npos;
        }
        lineWidth += adv;
        if (c == U' ') {
            // Spaces after a break point stay with the line above.
            size_t next = i + 1;
            if (next >= text.size() || text[next] != U' ') {
                breakAt = next;
                widthAtBreak = lineWidth;
            }
        }
    }
    // Runs even for empty text or after a final newline, so there is always at least one line.
    push(lineBegin, text.size(), lineWidth);
    return out;
}

float TextLayout::Height(const Font& font, float size, float lineSpacing, size_t lineCount) {
    if (lineCount == 0) return 0;
    // Line spacing applies only between baselines, so a single line ignores it.
    return font.Ascender(size) - font.Descender(size) +
           font.LineHeight(size) * lineSpacing * static_cast<float>(lineCount - 1);
}

}  // namespace tb
