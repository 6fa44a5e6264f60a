/*
 * Synthesises the sound of each switch type and paints its icon. A sound is a mix of three short
 * layers under a fixed clip name; an icon is drawn from distance shapes by a callback that
 * receives the pixel scale. The same Switch value picks the sound, the stem colour and the word
 * used in names, so a new type needs a case in each of the three switch statements.
 */
#include "toys/Keyboard/KeyboardArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/audio/synth/Synth.h"
#include "platform/math/Color.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/sound/SoundLayers.h"

namespace Keyboard::KeyboardArt {

namespace {

using tb::Color;
using tb::Vector2;
namespace Sdf = tb::Sdf;
using Layer = toykit::SoundLayers::Layer;

Color StemColor(Switch s) {
    switch (s) {
        case Switch::Smooth:
            return Color(0.90f, 0.22f, 0.24f);
        case Switch::Bumpy:
            return Color(0.62f, 0.38f, 0.20f);
        case Switch::Crisp:
            return Color(0.20f, 0.46f, 0.95f);
    }
    return Color::white();
}

}  // namespace

// These words also end up in scene object names such as Switch_bumpy and in the button labels, so
// changing one changes the path that finds its button.
std::string_view SwitchName(Switch s) {
    switch (s) {
        case Switch::Smooth:
            return "smooth";
        case Switch::Bumpy:
            return "bumpy";
        case Switch::Crisp:
            return "crisp";
    }
    return "";
}

// Runs the synthesis calls each time it is called, so take the clip once and share it. A value
// outside the three cases gives null.
std::shared_ptr<tb::AudioClip> SwitchSound(Switch s) {
    namespace Synth = tb::Synth;
    switch (s) {
        case Switch::Smooth: {
            // The stem bottoming out in a lubed housing under a thick cap: low and soft-edged.
            const std::array<Layer, 3> layers = {{
                {Synth::Thud({.seed = 1601, .pitch = 2.6f, .hardness = 0.55f, .seconds = 0.14f}), 0.0f, 1.0f},
                {Synth::Knock({.seed = 1602, .pitch = 1.5f, .hardness = 0.35f, .seconds = 0.12f}), 0.0f,
                 0.5f},
                {Synth::SoftClick({.seed = 1603, .pitch = 0.55f, .seconds = 0.04f}), 0.0f, 0.35f},
            }};
            // The clip name matters beyond this function: the tests count plays by it, and
            // likewise for the other two.
            return toykit::SoundLayers::Mix("key.thock", layers);
        }
        // The last two layers share the offset 0.012 so that they land together behind the tick;
        // changing just one would split the landing.
        case Switch::Bumpy: {
            // The bump's little tick, then a rounder, hollower bottom-out.
            const std::array<Layer, 3> layers = {{
                {Synth::SoftClick({.seed = 1611, .pitch = 0.9f, .seconds = 0.035f}), 0.0f, 0.4f},
                {Synth::Knock({.seed = 1612, .pitch = 2.3f, .hardness = 0.5f, .seconds = 0.14f}), 0.012f,
                 1.0f},
                {Synth::Thud({.seed = 1613, .pitch = 3.4f, .hardness = 0.5f, .seconds = 0.1f}), 0.012f, 0.4f},
            }};
            return toykit::SoundLayers::Mix("key.tock", layers);
        }
        // The landing pair sits at 0.018 here, further behind the first click than the bumpy
        // switch's 0.012.
        case Switch::Crisp: {
            // The click jacket's snap, then the stem landing.
            const std::array<Layer, 3> layers = {{
                {Synth::HardClick({.seed = 1621, .pitch = 1.6f, .seconds = 0.04f}), 0.0f, 1.0f},
                {Synth::HardClick({.seed = 1622, .pitch = 1.2f, .seconds = 0.04f}), 0.018f, 0.6f},
                {Synth::Knock({.seed = 1623, .pitch = 2.8f, .hardness = 0.7f, .seconds = 0.08f}), 0.018f,
                 0.35f},
            }};
            return toykit::SoundLayers::Mix("key.click", layers);
        }
    }
    return nullptr;
}

std::shared_ptr<tb::UiSprite> SwitchIcon(Switch s) {
    const std::string name = "keyboard switch " + std::string(SwitchName(s));
    const Color stem = StemColor(s);
    // The callback holds its own copies of the colour and name, since it can run after this
    // function's locals are gone.
    return tb::UiSprite::Procedural(name, {1, 1}, {}, [stem, name](float ppu) {
        // The sprite is one unit wide, so the scale is also its side in pixels, rounded and at
        // least 8: 63.6 gives 64, and 3 gives 8.
        const int px = std::max(8, static_cast<int>(std::lround(ppu)));
        tb::SdfPainter painter(px, px, 1.0f);
        auto housing = [](Vector2 p) { return Sdf::RoundBox(p, {0.8f, 0.8f}, 0.16f); };
        painter.Shadow(housing, {0.0f, -0.06f}, 0.08f, Color(0, 0, 0, 0.3f));
        // The blend darkens down the housing: at y = 0.8 the weight is 0.5 - 0.4 = 0.1, near the
        // lighter grey, and at y = -0.8 it is 0.9.
        painter.FillShaded(housing, [](Vector2 p) {
            return Color::Lerp(Color(0.42f, 0.43f, 0.48f), Color(0.20f, 0.21f, 0.25f),
                               std::clamp(0.5f - p.y * 0.5f, 0.0f, 1.0f));
        });
        // The clear top window and the stem's round collar.
        painter.Fill(
            [](Vector2 p) {
                return Sdf::RoundBox(p, {0.56f, 0.56f}, 0.1f);
            },
            Color(0.86f, 0.88f, 0.92f, 0.85f));
        painter.Fill([](Vector2 p) { return Sdf::Circle(p, 0.34f); },
                     tb::Color::Lerp(stem, Color::white(), 0.25f));
        // Painted last so that the cross lies on top of the collar. The bars are joined into one
        // shape first, so the middle is filled once.
        painter.Fill(
            [](Vector2 p) {
                return Sdf::Union(Sdf::RoundBox(p, {0.28f, 0.07f}, 0.03f),
                                  Sdf::RoundBox(p, {0.07f, 0.28f}, 0.03f));
            },
            tb::Color::Lerp(stem, Color::black(), 0.2f));
        return painter.Finish(name);
    });
}

}  // namespace Keyboard::KeyboardArt
