#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/math/Color.h"

namespace tb {
class Texture2D;
}

namespace toykit {

// Pictures that toys print on their props, painted as signed-distance art (SdfArt) and shared
// while in use. Faces (cards, notes) fill their texture edge to edge, for an extruded face with
// fitted UVs (ExtrudeOptions::fitFaceUvs); the others stand on a transparent ground, for sprites
// and decal quads. All bilinear and clamped.
namespace ToyPictures {

enum class Symbol { Star, Heart, Circle, Diamond, Triangle, Moon, Clover, Drop, Bolt };
inline constexpr Symbol kSymbols[] = {Symbol::Star,    Symbol::Heart,    Symbol::Circle,
                                      Symbol::Diamond, Symbol::Triangle, Symbol::Moon,
                                      Symbol::Clover,  Symbol::Drop,     Symbol::Bolt};
std::string_view SymbolName(Symbol symbol);

// Cards are 3:4 portrait unless `aspect` (width over height) says otherwise: 4:3 lies three
// columns of landscape cards across a portrait screen.
inline constexpr float kPortraitCard = 3.0f / 4.0f;
inline constexpr float kLandscapeCard = 4.0f / 3.0f;
// A card's face: a warm white ground, a thin frame and the symbol in `color`.
std::shared_ptr<tb::Texture2D> CardFace(Symbol symbol, tb::Color color, int height = 256,
                                        float aspect = kPortraitCard);
// A card's back: `color` with a lattice of small diamonds, a frame and a star on a medallion, the
// frame and the star in `accent` (white and `color` when not given).
std::shared_ptr<tb::Texture2D> CardBack(tb::Color color, int height = 256, float aspect = kPortraitCard);
std::shared_ptr<tb::Texture2D> CardBack(tb::Color color, tb::Color accent, int height = 256,
                                        float aspect = kPortraitCard);
// A symbol alone, shaded, over a soft shadow.
std::shared_ptr<tb::Texture2D> SymbolIcon(Symbol symbol, tb::Color color, int size = 128);
// A party balloon with its knot and a highlight, 4:5 portrait.
std::shared_ptr<tb::Texture2D> Balloon(tb::Color color, int height = 320);
// Four torn scraps of rubber on a 2 x 2 sheet, white to take a particle's colour: a burst
// balloon's bits.
std::shared_ptr<tb::Texture2D> RubberShreds(int size = 128);
// A bank note, 2.2:1: tinted paper, a fine wavy border, an emblem, plain corners for the value.
std::shared_ptr<tb::Texture2D> BankNote(tb::Color color, int width = 512);
struct BankNoteStyle {
    // Above 0: written in the corners and large over the rosette, and a portrait in the emblem.
    int value = 0;
    int width = 512;
    // The note across the middle of a square of clear ground: a particle's or a sprite's quad,
    // which is square, shows the note at its own shape.
    bool onSquare = false;
};
std::shared_ptr<tb::Texture2D> BankNote(tb::Color color, const BankNoteStyle& style);
// Cracks in glass spreading from the centre, pale lines on a clear ground; each seed its own.
std::shared_ptr<tb::Texture2D> CrackDecal(uint32_t seed, int size = 512);

}  // namespace ToyPictures

}  // namespace toykit
