#pragma once

#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/math/Mathf.h"
#include "platform/math/Vector4.h"

namespace tb {

// An RGBA colour with float channels, nominally in [0, 1] (HDR values above 1 are allowed).
// Channels are as authored (gamma space) unless a function says otherwise.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // A warm yellow: pure (1, 1, 0) reads greenish next to the other primaries.
    static constexpr Color yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    static Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

    // "#RRGGBB", "#RRGGBBAA", "#RGB" or "#RGBA", the '#' optional, hex digits in either case.
    // Anything else leaves color untouched and returns false.
    static bool TryParseHex(std::string_view text, Color& color);
    // As TryParseHex, but bad text gives white.
    static Color FromHex(std::string_view text);
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Hue, saturation and value all in [0, 1]; hue wraps. Alpha is 1.
    static Color HSVToRGB(float h, float s, float v);
    static void RGBToHSV(Color color, float& h, float& s, float& v);

    // sRGB transfer curve per channel; alpha is left alone.
    Color Linear() const {
        return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
    }
    Color Gamma() const {
        return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
    }
    // Perceived brightness (Rec. 601 weights).
    float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // The four bytes r, g, b, a in this order in memory (channels clamped and rounded), whatever the
    // machine's byte order, ready for an RGBA8 texture.
    uint32_t ToRGBA8() const;
    // "RRGGBBAA", upper-case, no '#'.
    std::string ToHex() const;

    // Indices outside 0..3 are a programming error; release builds read r.
    float& operator[](int i) {
        assert(i >= 0 && i < 4);
        return i == 1 ? g : (i == 2 ? b : (i == 3 ? a : r));
    }
    float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 1 ? g : (i == 2 ? b : (i == 3 ? a : r));
    }

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator*(float s, Color x) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
    constexpr Color& operator+=(Color o) { return *this = *this + o; }
    constexpr Color& operator-=(Color o) { return *this = *this - o; }
    constexpr Color& operator*=(Color o) { return *this = *this * o; }
    constexpr Color& operator*=(float s) { return *this = *this * s; }
    constexpr Color& operator/=(float s) { return *this = *this / s; }
    // Approximate like the vectors: squared distance over the four channels below 1e-10.
    friend bool operator==(Color x, Color y) { return Vector4(x - y).SqrMagnitude() < 1e-10f; }
    friend bool operator!=(Color x, Color y) { return !(x == y); }
};

}  // namespace tb
