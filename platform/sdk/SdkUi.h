#pragma once

#include <functional>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace tb {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace tb

// The few widgets the stand-ins draw their screens with (ads, the banner, the consent form).
// Every screen is a root object of its own in the persistent scene, so a scene load never
// takes an ad off the screen.
namespace tb::sdk::SdkUi {

// A screen-space canvas on the 1080 × 1920 reference, drawn above the game's own canvases.
SceneObject* MakeScreen(const std::string& name, int sortOrder);
RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f});
// Stretches over its whole parent.
RectTransform* Fill(const std::string& name, Transform* parent);
Image* Panel(RectTransform* rect, Color color, float radius);
Text* Label(const std::string& name, Transform* parent, const std::string& text, float size, Color color,
            bool bold = true);
// A rounded button with a caption; `onClick` runs on each click.
Button* TextButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   Color color, const std::string& caption, std::function<void()> onClick);

}  // namespace tb::sdk::SdkUi
