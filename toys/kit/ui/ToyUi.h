#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "toys/kit/Weak.h"

namespace tb {
class Button;
class Component;
class Slider;
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;
class UiSprite;
}  // namespace tb

namespace toykit {

class ToyCounter;

// The few controls toys put on screen themselves, in canvas units of the 1080 x 1920 reference:
// a tray along the bottom (above the banner), colour swatches and picture buttons. The shell's
// play overlay owns the top of the screen.
namespace ToyUi {

// A root object with a canvas scaled from the reference, matching the width.
tb::Canvas* MakeCanvas(const std::string& name, int sortOrder = 0);
tb::RectTransform* Rect(const std::string& name, tb::Transform* parent, tb::Vector2 anchorMin,
                        tb::Vector2 anchorMax, tb::Vector2 position, tb::Vector2 size);
// A soft rounded bar across the screen, `bottom` units above its lower edge. The whole bar counts as
// UI: a press on it, between its buttons too, never reaches the scene.
tb::RectTransform* Tray(const std::string& name, tb::Transform* parent, float bottom, float height);

// A round swatch of `color` at `position` in its parent: a white rim around a coloured disc.
// The disc's Image holds the colour, which is what a toy's SelectColor reads.
struct Swatch {
    tb::Button* button = nullptr;
    tb::Image* image = nullptr;
};
Swatch MakeSwatch(const std::string& name, tb::Transform* parent, tb::Vector2 position, float size,
                  tb::Color color);

// A white silhouette of a flat outline (Outline2D) with a soft shadow, fitted to the sprite,
// for buttons that choose between shapes. Tint it with the image colour. Sprites are kept by name
// for the process, so a name stands for one outline.
std::shared_ptr<tb::UiSprite> OutlineIcon(const std::string& name, const std::vector<tb::Vector2>& outline);

// The toys' swatch colours: bright silicone hues, red round to pink.
std::span<const tb::Color> SwatchColors();

// A tray of swatches ("<name>/Swatch_<k>/Color" are the buttons), `bottom` units above the
// screen's lower edge. A click calls `onPick` with the swatch's Image while `owner` lives.
tb::RectTransform* SwatchTray(const std::string& name, tb::Transform* parent, float bottom,
                              tb::Component* owner, std::function<void(const tb::Image*)> onPick);

// A rounded button showing `picture` (tinted `ink`) on a `color` panel.
tb::Button* PictureButton(const std::string& name, tb::Transform* parent, tb::Vector2 position, float size,
                          tb::Color color, std::shared_ptr<tb::UiSprite> picture,
                          tb::Color ink = tb::Color::white());

// A rounded `color` button of `size` at `position` with `text` on it in `ink` ("<name>/Label").
tb::Button* TextButton(const std::string& name, tb::Transform* parent, tb::Vector2 position, tb::Vector2 size,
                       tb::Color color, const std::string& text, float fontSize = 56.0f,
                       tb::Color ink = tb::Color::white());

// A slider on a soft rounded track with a round white knob and a `color` fill, `length` canvas
// units along (upwards when `vertical`), over [min, max] from `value`. `onChange` gets each new
// value while `owner` lives. The track takes presses, so a finger on it never reaches the toy.
tb::Slider* Slider(const std::string& name, tb::Transform* parent, tb::Vector2 position, float length,
                   bool vertical, float min, float max, float value, tb::Color color, tb::Component* owner,
                   std::function<void(float)> onChange);

// The toys' ink for labels on the tray and over their scenes: a deep violet.
inline constexpr tb::Color kInk{0.22f, 0.16f, 0.40f, 1.0f};

// A label of `fontSize` canvas units, centred in a box of `size` at `position` from the middle of
// its parent. Labels take no presses.
tb::Text* Label(const std::string& name, tb::Transform* parent, tb::Vector2 position, tb::Vector2 size,
                const std::string& text, float fontSize = 64.0f, tb::Color color = kInk, bool bold = true);
// A label showing a count, `prefix` + value: the counter sits on the label's object.
ToyCounter* Counter(const std::string& name, tb::Transform* parent, tb::Vector2 position, tb::Vector2 size,
                    const std::string& prefix = {}, float fontSize = 64.0f, tb::Color color = kInk);

// Binds a click of `button` to `fn` (a member of `owner`, or a callable taking the owner): the
// click does nothing once the owner is gone. A null button is skipped.
template <class T, class Fn>
void OnClick(tb::Button* button, T* owner, Fn&& fn) {
    if (button) button->onClick.AddPersistentListener(owner, Weak(owner, std::forward<Fn>(fn)));
}

}  // namespace ToyUi

}  // namespace toykit
