#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/sprites/Sprites.h"

namespace tb {
class Button;
class Canvas;
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace tb

// Building blocks for the shell's screens, which are built in code: rectangles, rounded panels
// with soft shadows, labels, icons and the round icon buttons every screen uses.
namespace ShellUi {

tb::RectTransform* Rect(const std::string& name, tb::Transform* parent, tb::Vector2 anchorMin,
                        tb::Vector2 anchorMax, tb::Vector2 position, tb::Vector2 size,
                        tb::Vector2 pivot = {0.5f, 0.5f});
// Fills its parent, with insets.
tb::RectTransform* Stretch(const std::string& name, tb::Transform* parent, float left = 0, float bottom = 0,
                           float right = 0, float top = 0);
tb::RectTransform* Centred(const std::string& name, tb::Transform* parent, tb::Vector2 position,
                           tb::Vector2 size);

// A root UI object with a canvas scaled from the 1080 x 1920 reference, matching the width.
tb::Canvas* AddCanvas(tb::SceneObject& object, int sortOrder);

tb::Image* Panel(tb::RectTransform* rect, tb::Color color, float radius, float lip = 0);
// A soft shadow made as the panel's first child, so it draws under the panel's content.
void Shadow(tb::RectTransform* panel, float radius, float blur, float drop, float strength);
// An image that takes no clicks.
tb::Image* Picture(const std::string& name, tb::Transform* parent, std::shared_ptr<tb::UiSprite> sprite,
                   tb::Vector2 position, tb::Vector2 size, tb::Color color = tb::Color::white());
tb::Image* IconImage(const std::string& name, tb::Transform* parent, tb::Icon icon, tb::Vector2 position,
                     float size, tb::Color color = tb::Color::white());

// A label filling its parent.
tb::Text* Label(const std::string& name, tb::Transform* parent, const std::string& text, float size,
                tb::Color color, bool bold = true, tb::TextAnchor align = tb::TextAnchor::MiddleCenter);
// White bold text over a faint drop shadow, for labels on coloured panels.
tb::Text* ShadowedLabel(const std::string& name, tb::Transform* parent, const std::string& text, float size,
                        tb::TextAnchor align = tb::TextAnchor::MiddleCenter);

// A rounded square button with an icon ("Icon" child) and a soft shadow, anchored at `anchor`.
tb::Button* RoundButton(const std::string& name, tb::Transform* parent, tb::Vector2 anchor,
                        tb::Vector2 position, float size, tb::Color color, tb::Icon icon);
// A pill button with a caption.
tb::Button* PillButton(const std::string& name, tb::Transform* parent, tb::Vector2 anchor,
                       tb::Vector2 position, tb::Vector2 size, tb::Color color, const std::string& caption,
                       float fontSize = 52);

}  // namespace ShellUi
