/*
 * Converts colours between float channels and hex text, packed bytes, and hue, saturation and
 * value. Hex text is decoded digit by digit into bytes and then handed to FromBytes; the other
 * way, ToRGBA8 and ToHex both go through ToByte, so they clamp and round alike. No state is kept
 * between calls.
 */
#include "platform/math/Color.h"

#include <cmath>
#include <cstring>

namespace tb {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Rounds to the nearest byte instead of truncating: 0.5 * 255 = 127.5 gives 128.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

bool Color::TryParseHex(std::string_view text, Color& color) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    const size_t n = text.size();
    // The digit count alone picks the form: 3 or 4 means one digit per channel, 6 or 8 means two.
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    int digits[8] = {};
    for (size_t i = 0; i < n; ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha starts at 255, so the forms without alpha digits come out opaque.
    uint8_t bytes[4] = {0, 0, 0, 255};
    const bool shortForm = n <= 4;
    const size_t channels = shortForm ? n : n / 2;
    for (size_t c = 0; c < channels; ++c) {
        // One digit stands for itself twice: "F80" is "FF8800".
        bytes[c] = shortForm ? static_cast<uint8_t>(digits[c] * 17)
                             : static_cast<uint8_t>(digits[2 * c] * 16 + digits[2 * c + 1]);
    }
    color = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

Color Color::FromHex(std::string_view text) {
    Color color = white();
    return TryParseHex(text, color) ? color : white();
}

Color Color::HSVToRGB(float h, float s, float v) {
    // Saturation is clamped but v is not, so a value above 1 passes through as an HDR colour.
    s = Mathf::Clamp01(s);
    if (!std::isfinite(h)) h = 0.0f;
    if (s == 0.0f) return {v, v, v, 1.0f};
    const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Should sector come out as exactly 6, the cap keeps index at 5 with f = 1. Then q equals p,
    // which is the same colour as hue 0.
    const int index = Mathf::Min(static_cast<int>(sector), 5);
    const float f = sector - static_cast<float>(index);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    // Hue 0.5 with s = v = 1 gives sector 3, f = 0, p = 0 and q = 1, so case 3 returns cyan (0, 1,
    // 1).
    switch (index) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(Color color, float& h, float& s, float& v) {
    const float maxC = color.MaxColorComponent();
    const float minC = Mathf::Min(Mathf::Min(color.r, color.g), color.b);
    const float delta = maxC - minC;
    v = maxC;
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // Greys have no hue, and returning here also avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths;
    if (maxC == color.r) {
        sixths = (color.g - color.b) / delta;
    } else if (maxC == color.g) {
        sixths = 2.0f + (color.b - color.r) / delta;
    } else {
        sixths = 4.0f + (color.r - color.g) / delta;
    }
    // The red branch goes negative when blue exceeds green, so the hue is wrapped: magenta gives
    // -1 sixths, which becomes 5/6.
    h = Mathf::Repeat(sixths / 6.0f, 1.0f);
}

uint32_t Color::ToRGBA8() const {
    const uint8_t bytes[4] = {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
    uint32_t packed = 0;
    // Copying the bytes, rather than shifting them together, is what keeps r first in memory on
    // any byte order.
    std::memcpy(&packed, bytes, sizeof packed);
    return packed;
}

std::string Color::ToHex() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const uint8_t bytes[4] = {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
    std::string out(8, '0');
    for (size_t i = 0; i < 4; ++i) {
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 15];
    }
    return out;
}

}  // namespace tb
