/*
 * Checks Color's hex, HSV, byte and arithmetic functions against hand-worked values. Comparing two
 * colours uses Color's own approximate operator==, so those checks allow a tiny difference across
 * the four channels. Single channels, text and packed bytes are compared directly, with an
 * explicit tolerance where rounding is expected.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/math/MathTestUtil.h"

namespace tb {
namespace {

TEST(ColorHex, ParsesLongAndShortFormsWithOrWithoutHash) {
    struct Case {
        std::string text;
        Color expected;
    };
    const std::vector<Case> cases = {
        {"#FF0000", Color::red()},
        {"00ff00", Color::green()},
        {"#0000FF80", Color(0, 0, 1, 128 / 255.0f)},
        {"336699cc", Color::FromBytes(0x33, 0x66, 0x99, 0xCC)},
        {"#F80", Color::FromBytes(0xFF, 0x88, 0x00)},
        {"f808", Color::FromBytes(0xFF, 0x88, 0x00, 0x88)},
        {"#000000", Color::black()},
    };
    for (const Case& c : cases) {
        // Starts from a colour that none of the cases expects, so a parse that returned true
        // without writing its result would be caught.
        Color parsed = Color::clear();
        EXPECT_TRUE(Color::TryParseHex(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text << " gave " << parsed;
        EXPECT_EQ(Color::FromHex(c.text), c.expected) << c.text;
    }
}

TEST(ColorHex, RejectsBadTextAndFallsBackToWhite) {
    // Some entries have an accepted length and must fail on a character instead: "12345 " has six,
    // "0x123456" has eight and "red" has three. "##123456" loses one '#' and is then left with
    // seven characters.
    const std::vector<std::string> bad = {"",        "#",          "#12345",   "#1234567",
                                          "#GG0000", "12345 ",     " 123456",  "##123456",
                                          "#12 456", "#123456789", "0x123456", "red"};
    for (const std::string& text : bad) {
        // An unusual starting value shows that a failed parse does not write to its output.
        Color untouched(0.1f, 0.2f, 0.3f, 0.4f);
        EXPECT_FALSE(Color::TryParseHex(text, untouched)) << '"' << text << '"';
        EXPECT_EQ(untouched, Color(0.1f, 0.2f, 0.3f, 0.4f)) << '"' << text << '"';
        EXPECT_EQ(Color::FromHex(text), Color::white()) << '"' << text << '"';
    }
}

TEST(ColorHex, WritesUpperCaseBytes) {
    EXPECT_EQ(Color::FromBytes(0x12, 0xAB, 0x00, 0xFF).ToHex(), "12AB00FF");
    // 2 clamps to FF, -1 clamps to 00, and 0.5 becomes 127.5, which rounds to 128, or 80 in hex.
    EXPECT_EQ(Color(2, -1, 0.5f, 1).ToHex(), "FF0080FF");  // clamped, rounded
}

TEST(ColorHsv, RoundTripsAndHitsThePrimaries) {
    EXPECT_EQ(Color::HSVToRGB(0, 1, 1), Color::red());
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3, 1, 1), Color::green());
    EXPECT_EQ(Color::HSVToRGB(2.0f / 3, 1, 1), Color::blue());
    EXPECT_EQ(Color::HSVToRGB(1, 1, 1), Color::red());  // hue wraps
    // With zero saturation the hue has no effect and all three channels equal the value.
    EXPECT_EQ(Color::HSVToRGB(0.5f, 0, 0.25f), Color(0.25f, 0.25f, 0.25f));
    // Saturation and value start at 0.1 because hue cannot be recovered from a grey or from black.
    for (float h = 0; h < 1; h += 0.05f) {
        for (float s = 0.1f; s <= 1; s += 0.3f) {
            for (float v = 0.1f; v <= 1; v += 0.3f) {
                const Color rgb = Color::HSVToRGB(h, s, v);
                float h2, s2, v2;
                Color::RGBToHSV(rgb, h2, s2, v2);
                // Hues are compared as angles on a circle, so results just either side of the 0/1
                // seam count as close.
                EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(h * 360, h2 * 360)), 0.0f, 1e-3f)
                    << h << " " << s << " " << v;
                EXPECT_NEAR(s2, s, 1e-5f);
                EXPECT_NEAR(v2, v, 1e-5f);
            }
        }
    }
    float h, s, v;
    Color::RGBToHSV(Color::gray(), h, s, v);
    // Grey has no hue of its own; RGBToHSV reports exactly 0 for it.
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(v, 0.5f);
}

TEST(ColorBytes, PacksRgbaInMemoryOrder) {
    const uint32_t packed = Color::FromBytes(1, 2, 3, 4).ToRGBA8();
    unsigned char bytes[4];
    // Looks at the bytes as they lie in memory, since the integer value of packed depends on the
    // machine's byte order.
    std::memcpy(bytes, &packed, 4);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 2);
    EXPECT_EQ(bytes[2], 3);
    EXPECT_EQ(bytes[3], 4);
    // Every byte survives the trip through float.
    for (int i = 0; i < 256; ++i) {
        const uint32_t p = Color::FromBytes(static_cast<uint8_t>(i), 0, 0, 255).ToRGBA8();
        unsigned char b[4];
        std::memcpy(b, &p, 4);
        ASSERT_EQ(b[0], i);
    }
}

TEST(ColorArithmetic, LerpSpacesAndOperators) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // Lerp clamps t = 2 to 1 and stops at white, while LerpUnclamped below runs on past its end
    // colour: 0 + 0.5 * 2 = 1.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2), Color::white());
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color(0.5f, 0.5f, 0.5f, 1), 2), Color::white());
    const Color c(0.2f, 0.5f, 0.9f, 0.3f);
    EXPECT_EQ(c.Linear().Gamma(), c);
    EXPECT_EQ(c.Linear().a, 0.3f);
    EXPECT_NEAR(Color::white().Grayscale(), 1.0f, 1e-6f);
    EXPECT_EQ(Color(1, 1, 1, 1) * Color(0.5f, 0.2f, 0, 1), Color(0.5f, 0.2f, 0, 1));
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 0.8f) * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 0.8f) / 2.0f, Color(0.1f, 0.2f, 0.3f, 0.4f));
    // The operators treat alpha like the other channels, so two opaque colours add up to alpha 2
    // and subtract to alpha 0.
    EXPECT_EQ(Color::red() + Color::green(), Color(1, 1, 0, 2));
    EXPECT_EQ(Color::white() - Color::red(), Color::cyan().WithAlpha(0));
    EXPECT_EQ(c[2], 0.9f);
    // A difference of 5e-6 squares to 2.5e-11, below the 1e-10 limit of operator==.
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f) == Color(0.5f + 5e-6f, 0.5f, 0.5f));
    EXPECT_TRUE(Color::grey() == Color::gray());
    // These two differ in alpha alone, which shows that equality takes alpha into account.
    EXPECT_TRUE(Color::clear() != Color::black());
}

}  // namespace
}  // namespace tb
