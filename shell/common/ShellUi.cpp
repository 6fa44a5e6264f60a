/*
 * Assembles UI objects from a few layers of helpers. Every rectangle starts in Rect, which Stretch
 * and Centred call with fixed anchors; Panel, Picture and Label then put a graphic on such a
 * rectangle. The two button builders combine these into a root with a shadow and a "Face" child
 * that carries the coloured panel and its content. Children are made from back to front, so the
 * order of the calls decides what covers what.
 */
#include "shell/common/ShellUi.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/common/ShellPalette.h"

namespace ShellUi {

using tb::Color;
using tb::Image;
using tb::RectTransform;
using tb::Vector2;

RectTransform* Rect(const std::string& name, tb::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 position, Vector2 size, Vector2 pivot) {
    tb::SceneObject* o = tb::SceneObject::CreateWith<RectTransform>(name, parent);
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rt = static_cast<RectTransform*>(&o->GetTransform());
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

RectTransform* Stretch(const std::string& name, tb::Transform* parent, float left, float bottom, float right,
                       float top) {
    RectTransform* rt = Rect(name, parent, {0, 0}, {1, 1}, {}, {});
    // Replaces the zero position and size given to Rect with the four insets.
    rt->StretchToParent(left, bottom, right, top);
    return rt;
}

RectTransform* Centred(const std::string& name, tb::Transform* parent, Vector2 position, Vector2 size) {
    return Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

tb::Canvas* AddCanvas(tb::SceneObject& object, int sortOrder) {
    auto* scaler = object.AddComponent<tb::CanvasScaler>();
    scaler->SetReferenceResolution(tb::CanvasScaler::DefaultReference);
    // A match of 0 takes the scale from the width alone: a screen 540 pixels wide gives 0.5
    // against the 1080 reference, whatever its height.
    scaler->SetMatchWidthOrHeight(0.0f);
    tb::Canvas* canvas = object.AddComponent<tb::Canvas>();
    canvas->SetSortOrder(sortOrder);
    return canvas;
}

Image* Panel(RectTransform* rect, Color color, float radius, float lip) {
    Image* img = rect->Owner().AddComponent<Image>();
    img->SetSprite(tb::Sprites::RoundedPanel(radius, lip));
    img->SetType(Image::Type::Sliced);
    img->SetColor(color);
    return img;
}

void Shadow(RectTransform* panel, float radius, float blur, float drop, float strength) {
    // With anchors on the parent's corners, the size is an addition to the panel's own: blur 10
    // adds 40, so a 120 unit panel gets a 160 unit shadow, 20 more on each side, moved down by
    // `drop`. Call this before adding other children, or the shadow covers them.
    RectTransform* s = Rect("Shadow", panel, {0, 0}, {1, 1}, {0, -drop}, {4 * blur, 4 * blur});
    Image* img = s->Owner().AddComponent<Image>();
    img->SetSprite(tb::Sprites::PanelShadow(radius, blur));
    img->SetType(Image::Type::Sliced);
    Color c = ShellPalette::Shadow;
    c.a = strength;
    img->SetColor(c);
    // The shadow reaches beyond the panel, so taking clicks would widen the area that reacts.
    img->SetRaycastTarget(false);
}

Image* Picture(const std::string& name, tb::Transform* parent, std::shared_ptr<tb::UiSprite> sprite,
               Vector2 position, Vector2 size, Color color) {
    RectTransform* rt = Centred(name, parent, position, size);
    Image* img = rt->Owner().AddComponent<Image>();
    img->SetSprite(std::move(sprite));
    img->SetColor(color);
    img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
    return img;
}

Image* IconImage(const std::string& name, tb::Transform* parent, tb::Icon icon, Vector2 position, float size,
                 Color color) {
    return Picture(name, parent, tb::Sprites::Get(icon), position, {size, size}, color);
}

tb::Text* Label(const std::string& name, tb::Transform* parent, const std::string& text, float size,
                Color color, bool bold, tb::TextAnchor align) {
    // Fills the parent, so `align` places the text within the parent's whole area.
    RectTransform* rt = Stretch(name, parent);
    tb::Text* t = rt->Owner().AddComponent<tb::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetFontStyle(bold ? tb::Text::FontStyle::Bold : tb::Text::FontStyle::Normal);
    t->SetAlignment(align);
    t->SetRaycastTarget(false);
    return t;
}

tb::Text* ShadowedLabel(const std::string& name, tb::Transform* parent, const std::string& text, float size,
                        tb::TextAnchor align) {
    // Made first so that it lies under the white text. The two are separate siblings and only the
    // white one is returned, so a later SetText on the result leaves the shadow's words as they
    // were.
    tb::Text* shadow =
        Label(name + "Shadow", parent, text, size, Color(0.1f, 0.08f, 0.3f, 0.25f), true, align);
    // The drop follows the font size: 52 gives 4.68 units down.
    shadow->Rect()->SetAnchoredPosition({0, -size * 0.09f});
    return Label(name, parent, text, size, Color::white(), true, align);
}

tb::Button* RoundButton(const std::string& name, tb::Transform* parent, Vector2 anchor, Vector2 position,
                        float size, Color color, tb::Icon icon) {
    // Both anchors are the same point, so the size is absolute and doesn't follow the parent.
    RectTransform* rt = Rect(name, parent, anchor, anchor, position, {size, size});
    Shadow(rt, size * 0.3f, 10, 6, 0.28f);
    RectTransform* face = Stretch("Face", rt);
    Image* panel = Panel(face, color, size * 0.3f, 10);
    // Raised by 5, half of the panel's lip of 10. A 120 unit button gets a 69.6 unit icon and a
    // corner radius of 36.
    IconImage("Icon", face, icon, {0, 5}, size * 0.58f);
    // The button sits on the root while its target graphic is the face's panel, a child. Code that
    // swaps the picture finds it under "Face/Icon".
    auto* button = rt->Owner().AddComponent<tb::Button>();
    button->SetTargetGraphic(panel);
    button->SetPressScale(0.92f);
    return button;
}

tb::Button* PillButton(const std::string& name, tb::Transform* parent, Vector2 anchor, Vector2 position,
                       Vector2 size, Color color, const std::string& caption, float fontSize) {
    RectTransform* rt = Rect(name, parent, anchor, anchor, position, size);
    // Half the height as radius makes the ends half circles: a 120 unit high pill gets 60.
    Shadow(rt, size.y * 0.5f, 12, 8, 0.28f);
    RectTransform* face = Stretch("Face", rt);
    Image* panel = Panel(face, color, size.y * 0.5f, 12);
    tb::Text* label = ShadowedLabel("Caption", face, caption, fontSize);
    label->Rect()->SetAnchoredPosition({0, 6});
    auto* button = rt->Owner().AddComponent<tb::Button>();
    button->SetTargetGraphic(panel);
    button->SetPressScale(0.94f);
    return button;
}

}  // namespace ShellUi
