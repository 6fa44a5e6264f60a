/*
 * Builds widgets from scene objects and components. MakeScreen makes a root that outlives scene
 * loads, and MakeRect makes the rects placed under it. Fill, Label and TextButton build on
 * MakeRect, with Panel adding the button's background.
 */
#include "platform/sdk/SdkUi.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/sprites/Sprites.h"

namespace tb::sdk::SdkUi {

SceneObject* MakeScreen(const std::string& name, int sortOrder) {
    SceneObject* root = SceneObject::CreateWith<RectTransform>(name);
    root->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    root->AddComponent<Canvas>()->SetSortOrder(sortOrder);
    Scenes::DontDestroyOnLoad(root);
    return root;
}

RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 position, Vector2 size, Vector2 pivot) {
    SceneObject* o = SceneObject::CreateWith<RectTransform>(name, parent);
    // The cast is unchecked and relies on the object having been created with a RectTransform just
    // above.
    auto* rect = static_cast<RectTransform*>(&o->GetTransform());
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* Fill(const std::string& name, Transform* parent) {
    // Anchors on opposite corners tie the rect to its parent's size, and the empty size adds
    // nothing to it.
    return MakeRect(name, parent, {0, 0}, {1, 1}, {}, {});
}

Image* Panel(RectTransform* rect, Color color, float radius) {
    Image* image = rect->Owner().AddComponent<Image>();
    // A radius of zero or less leaves a plain image without a sprite. Slicing keeps the corners'
    // shape when the panel is stretched.
    if (radius > 0) {
        image->SetSprite(Sprites::RoundedPanel(radius));
        image->SetType(Image::Type::Sliced);
    }
    image->SetColor(color);
    return image;
}

Text* Label(const std::string& name, Transform* parent, const std::string& text, float size, Color color,
            bool bold) {
    Text* label = Fill(name, parent)->Owner().AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetFontStyle(bold ? Text::FontStyle::Bold : Text::FontStyle::Normal);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // The label covers its whole parent, so as a raycast target it could take the clicks meant for
    // a button under it.
    label->SetRaycastTarget(false);
    return label;
}

Button* TextButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   Color color, const std::string& caption, std::function<void()> onClick) {
    RectTransform* rect = MakeRect(name, parent, anchor, anchor, position, size);
    // Corner radius and font size follow the height: a button 100 high gets a radius of 30 and
    // text of 38.
    Image* image = Panel(rect, color, size.y * 0.3f);
    Label("Label", rect, caption, size.y * 0.38f, Color::white());
    Button* button = rect->Owner().AddComponent<Button>();
    button->SetTargetGraphic(image);
    button->onClick.AddPersistentListener(button, [fn = std::move(onClick)] {
        // Calling an empty std::function throws, so a button given no handler does nothing
        // instead.
        if (fn) fn();
    });
    return button;
}

}  // namespace tb::sdk::SdkUi
