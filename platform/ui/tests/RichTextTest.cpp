/*
 * Checks how colour tags become plain text with a colour for each tagged character, first in the
 * parser alone and then in a label's width and mesh. The parser test walks a table of strings and
 * needs no UI fixture. The label test measures the same three letters with and without a tag, then
 * turns rich text off, and needs a loaded font for its widths to mean anything.
 */
#include <gtest/gtest.h>

#include "platform/math/Color.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace tb::testing {
namespace {

const uint32_t kRed = Color(1, 0, 0).ToRGBA8();
const uint32_t kBlue = Color(0, 0, 1).ToRGBA8();

TEST(RichText, TagsAreTakenOutAndColourTheirSpans) {
    struct Case {
        std::u32string source;
        std::u32string shown;
        std::u32string taggedMask;  // '.' plain, 'r' red, 'b' blue, 'w' white, 'h' half-transparent green
    };
    const uint32_t halfGreen = Color::FromBytes(0, 255, 0, 128).ToRGBA8();
    // An empty mask means no colours are expected; otherwise it has one letter for each shown
    // character. In the nested case the inner closing tag goes back to the outer red, not to
    // plain, hence "rbr".
    const std::vector<Case> cases = {
        {U"plain", U"plain", U""},
        {U"a<color=#FF0000>bc</color>d", U"abcd", U".rr."},
        {U"<color=#ff0000>r<color=#0000FF>b</color>r</color>", U"rbr", U"rbr"},
        {U"<color=#00FF0080>h</color>", U"h", U"h"},
        {U"<color=red>r</color><color=blue>b</color>", U"rb", U"rb"},
        {U"<color=white>7</color> : 3", U"7 : 3", U"w...."},
        {U"<color=#FF0000>to the end", U"to the end", U"rrrrrrrrrr"},
        // Not tags: kept as written.
        {U"x</color>y", U"x</color>y", U""},
        {U"<color=#12345>a</color>", U"<color=#12345>a</color>", U""},
        {U"<color=#FF0000a</color>", U"<color=#FF0000a</color>", U""},
        {U"<colour=#FF0000>a", U"<colour=#FF0000>a", U""},
        {U"<color=Red>a</color>", U"<color=Red>a</color>", U""},
        {U"<color=reddish>a</color>", U"<color=reddish>a</color>", U""},
        {U"<color=>a</color>", U"<color=>a</color>", U""},
        {U"a < b", U"a < b", U""},
    };
    for (const Case& c : cases) {
        const RichText rich = ParseRichText(c.source);
        EXPECT_EQ(rich.text, c.shown);
        if (c.taggedMask.empty()) {
            EXPECT_FALSE(rich.HasColors());
            continue;
        }
        // A wrong length ends the test here, since the loop below indexes by character.
        ASSERT_EQ(rich.tagged.size(), c.shown.size());
        for (size_t i = 0; i < c.taggedMask.size(); ++i) {
            const char32_t m = c.taggedMask[i];
            EXPECT_EQ(rich.IsTagged(i), m != U'.');
            const uint32_t expected = m == U'r'   ? kRed
                                      : m == U'b' ? kBlue
                                      : m == U'w' ? Color::white().ToRGBA8()
                                                  : halfGreen;
            // The mapping above yields half green for '.' too, so colours are compared for tagged
            // characters only.
            if (m != U'.') {
                EXPECT_EQ(rich.colors[i], expected);
            }
        }
    }
}

class RichTextLabel : public UiTest {};

// Tags take no room and mark their glyphs' vertices as carrying their own colour; with rich
// text off they are shown as typed.
TEST_F(RichTextLabel, TaggedGlyphsCarryTheirColourAndTagsTakeNoRoom) {
    ASSERT_NE(FontLibrary::Regular(), nullptr);
    Canvas* canvas = MakeCanvas();
    RectTransform* rt =
        MakeRect("Label", &canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1000, 200});
    Text* t = rt->Owner().AddComponent<Text>();
    t->SetText("abc");
    const float plainWidth = t->PreferredSize(0);
    t->SetText("a<color=#FF0000>b</color>c");
    EXPECT_FLOAT_EQ(t->PreferredSize(0), plainWidth);
    const UiMesh& mesh = t->Mesh(1);
    // Four vertices for each of the three glyphs, so 4 to 7 belong to the b.
    ASSERT_EQ(mesh.vertices.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        const bool middle = i >= 4 && i < 8;
        EXPECT_EQ(mesh.vertices[i].ownColor, middle);
        if (middle) {
            EXPECT_EQ(mesh.vertices[i].color, kRed);
        }
    }
    t->SetRichText(false);
    // The 26 typed characters now take room instead of 3; three times the width is a loose bound,
    // as glyph widths can differ.
    EXPECT_GT(t->PreferredSize(0), plainWidth * 3);
    EXPECT_EQ(t->GetText(), "a<color=#FF0000>b</color>c");
}

}  // namespace
}  // namespace tb::testing
