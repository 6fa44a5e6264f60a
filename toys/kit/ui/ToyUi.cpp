/*
 * Builds toy controls in code as small trees of scene objects. Rect creates and places a node,
 * Fill gives it an image, and Shadow adds a soft backdrop. The larger builders combine these in
 * drawing order, shadow first, and then attach the button, slider or counter. Decorative images
 * have raycasts switched off, so presses land on the panel, disc, track or knob meant to take
 * them. OutlineIcon is the one piece that keeps state between calls, a sprite cache keyed by name.
 */
#include "toys/kit/ui/ToyUi.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/ui/ToyCounter.h"

namespace toykit::ToyUi {

using tb::Color;
using tb::Image;
using tb::RectTransform;
using tb::Vector2;

namespace {

constexpr Color kShadow{0.16f, 0.12f, 0.30f, 1.0f};

// Puts the image on the rect's own object, so a node that needs several layers gives each its own
// child. Sliced is for rounded panels that stretch without distorting their corners; circles and
// pictures pass false.
Image* Fill(RectTransform* rect, std::shared_ptr<tb::UiSprite> sprite, Color color, bool sliced) {
    Image* img = rect->Owner().AddComponent<Image>();
    img->SetSprite(std::move(sprite));
    if (sliced) img->SetType(Image::Type::Sliced);
    img->SetColor(color);
    return img;
}

// A soft shadow as the first child, so it draws under everything else of `rect`.
void Shadow(RectTransform* rect, float radius, float blur, float drop, float strength) {
    // The anchors span the parent, so the size is an addition to it: a blur of 18 makes the shadow
    // 72 units larger, 36 past each side, leaving room for the soft edge. It must be called before
    // the other children are added to stay beneath them.
    RectTransform* s = Rect("Shadow", rect, {0, 0}, {1, 1}, {0, -drop}, {4 * blur, 4 * blur});
    Color c = kShadow;
    c.a = strength;
    // The shadow reaches beyond its control, so taking presses here would enlarge the control's
    // touch area.
    Fill(s, tb::Sprites::PanelShadow(radius, blur), c, true)->SetRaycastTarget(false);
}

}  // namespace

tb::Canvas* MakeCanvas(const std::string& name, int sortOrder) {
    tb::SceneObject* object = tb::SceneObject::CreateWith<RectTransform>(name);
    auto* scaler = object->AddComponent<tb::CanvasScaler>();
    scaler->SetReferenceResolution(tb::CanvasScaler::DefaultReference);
    scaler->SetMatchWidthOrHeight(0.0f);
    tb::Canvas* canvas = object->AddComponent<tb::Canvas>();
    canvas->SetSortOrder(sortOrder);
    return canvas;
}

// With equal anchors `size` is the actual size. With anchors that stretch, it is added to the
// anchored span, so {0, 0} fills the parent and a negative value leaves a margin. `position`
// places the centre, because the pivot is fixed at the middle.
RectTransform* Rect(const std::string& name, tb::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 position, Vector2 size) {
    tb::SceneObject* o = tb::SceneObject::CreateWith<RectTransform>(name, parent);
    // The cast is valid because CreateWith made the object with a RectTransform as its transform.
    auto* rt = static_cast<RectTransform*>(&o->GetTransform());
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

RectTransform* Tray(const std::string& name, tb::Transform* parent, float bottom, float height) {
    // Half the height is added because the position is that of the centre: bottom 100 and height
    // 150 put the centre at 175. The -80 leaves 40 units free at each side of the screen.
    RectTransform* tray = Rect(name, parent, {0, 0}, {1, 0}, {0, bottom + 0.5f * height}, {-80, height});
    Shadow(tray, 60, 18, 8, 0.18f);
    // The panel takes presses, so a finger that lands between two buttons is over the UI and never
    // reaches the toy behind the tray.
    Fill(Rect("Panel", tray, {0, 0}, {1, 1}, {}, {}), tb::Sprites::RoundedPanel(60), Color(1, 1, 1, 0.82f),
         true)
        ->SetRaycastTarget(true);
    return tray;
}

// The button shares an object with the coloured disc, not the rim, so a size of 100 gives a 78
// unit disc inside an 11 unit white ring that takes no presses.
Swatch MakeSwatch(const std::string& name, tb::Transform* parent, Vector2 position, float size, Color color) {
    RectTransform* rim = Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {size, size});
    Shadow(rim, size * 0.5f, 10, 5, 0.25f);
    Fill(Rect("Rim", rim, {0, 0}, {1, 1}, {}, {}), tb::Sprites::Get(tb::Icon::Circle), Color::white(), false)
        ->SetRaycastTarget(false);
    RectTransform* disc = Rect("Color", rim, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {size * 0.78f, size * 0.78f});
    Swatch swatch;
    swatch.image = Fill(disc, tb::Sprites::Get(tb::Icon::Circle), color, false);
    swatch.button = disc->Owner().AddComponent<tb::Button>();
    return swatch;
}

std::shared_ptr<tb::UiSprite> OutlineIcon(const std::string& name, const std::vector<Vector2>& outline) {
    // Fewer than three points enclose no area. This returns before the cache is touched, so the
    // name stays free for a real outline later.
    if (outline.size() < 3) return tb::Sprites::Get(tb::Icon::Circle);
    // One sprite per name for the process, as the built-in icons are: its renderings are kept.
    static std::map<std::string, std::shared_ptr<tb::UiSprite>> cache;
    // A hit ignores the outline passed in, so a changed shape needs a new name.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    // Fitted into [-0.8, 0.8] and coarsened: an icon needs no more than a hundred points.
    Vector2 lo = outline.front(), hi = outline.front();
    for (const Vector2& p : outline) {
        lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    const Vector2 centre = (lo + hi) * 0.5f;
    // Scaling by the longer side keeps the proportions: an outline 4 wide and 2 tall gets 0.4 and
    // becomes 1.6 by 0.8.
    const float scale = 1.6f / std::max(hi.x - lo.x, hi.y - lo.y);
    float perimeter = 0.0f;
    std::vector<Vector2> fitted;
    for (size_t i = 0; i < outline.size(); ++i) {
        fitted.push_back((outline[i] - centre) * scale);
        // The modulo adds the closing edge from the last point to the first. Lengths are in fitted
        // units, so a 1.6 square measures 6.4 and is resampled with a step of 0.064.
        perimeter += (outline[(i + 1) % outline.size()] - outline[i]).Magnitude() * scale;
    }
    fitted = toykit::Outline2D::Resample(fitted, perimeter / 100.0f);
    // The points are captured by value because the cached sprite outlives this call and may render
    // again at another resolution.
    auto sprite = tb::UiSprite::Procedural(name, {1, 1}, {}, [fitted](float ppu) {
        // The minimum of 8 keeps tiny renderings legible and guarantees the two neighbouring
        // samples per axis that the interpolation below reads.
        const int px = std::max(8, static_cast<int>(std::lround(ppu)));
        // The distance at every pixel centre once; the shadow pass reads it shifted, in between.
        std::vector<float> field(static_cast<size_t>(px) * static_cast<size_t>(px));
        const float unit = 2.0f / static_cast<float>(px);
        for (int y = 0; y < px; ++y) {
            for (int x = 0; x < px; ++x) {
                const Vector2 p((static_cast<float>(x) + 0.5f) * unit - 1.0f,
                                (static_cast<float>(y) + 0.5f) * unit - 1.0f);
                field[static_cast<size_t>(y * px + x)] = toykit::Outline2D::SignedDistance(fitted, p);
            }
        }
        // Bilinear lookup that undoes the pixel centre mapping above: with px = 64 the first
        // centre, -0.984375, comes back as index 0. Points outside the grid are clamped to its
        // border samples. It refers to the local field, so it must not be used after this
        // rendering ends.
        auto shape = [&field, px, unit](Vector2 p) {
            const float fx = std::clamp((p.x + 1.0f) / unit - 0.5f, 0.0f, static_cast<float>(px - 1));
            const float fy = std::clamp((p.y + 1.0f) / unit - 0.5f, 0.0f, static_cast<float>(px - 1));
            // Stopping at px - 2 keeps x0 + 1 inside the row. At the last pixel of 64, fx = 63
            // gives x0 = 62 and tx = 1, which is exactly sample 63.
            const int x0 = std::min(static_cast<int>(fx), px - 2),
                      y0 = std::min(static_cast<int>(fy), px - 2);
            const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
            auto at = [&](int x, int y) { return field[static_cast<size_t>(y * px + x)]; };
            const float bottom = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
            const float top = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
            return bottom + (top - bottom) * ty;
        };
        tb::SdfPainter painter(px, px, 1.0f);
        painter.Shadow(shape, {0.0f, -0.05f}, 0.06f, Color(0.15f, 0.1f, 0.3f, 0.35f));
        painter.Fill(shape, Color::white());
        return painter.Finish("icon");
    });
    cache.emplace(name, sprite);
    return sprite;
}

std::span<const Color> SwatchColors() {
    // Static storage keeps the returned span valid after the function ends.
    static constexpr Color kColors[] = {
        {1.00f, 0.36f, 0.42f}, {1.00f, 0.60f, 0.26f}, {1.00f, 0.84f, 0.30f}, {0.42f, 0.84f, 0.46f},
        {0.30f, 0.80f, 0.85f}, {0.36f, 0.62f, 1.00f}, {0.66f, 0.47f, 0.96f}, {1.00f, 0.55f, 0.80f},
    };
    return kColors;
}

RectTransform* SwatchTray(const std::string& name, tb::Transform* parent, float bottom, tb::Component* owner,
                          std::function<void(const Image*)> onPick) {
    RectTransform* tray = Tray(name, parent, bottom, 150.0f);
    const std::span<const Color> colors = SwatchColors();
    const float step = 118.0f;
    // Centres the row on the tray: eight colours at a step of 118 run from -413 to 413. With 100
    // unit swatches the outer edges lie at 463, within the 500 unit half width of a tray on a 1080
    // wide canvas.
    const float first = -0.5f * step * static_cast<float>(colors.size() - 1);
    for (size_t i = 0; i < colors.size(); ++i) {
        Swatch swatch = MakeSwatch("Swatch_" + std::to_string(i), tray,
                                   {first + step * static_cast<float>(i), 0.0f}, 100.0f, colors[i]);
        // The listener keeps a Ref and resolves it at the click, so the colour read is the one the
        // image has then, not the one it was built with.
        tb::Ref<Image> image(swatch.image);
        swatch.button->onClick.AddPersistentListener(owner, [onPick, image] {
            if (onPick) onPick(image.Get());
        });
    }
    return tray;
}

tb::Button* PictureButton(const std::string& name, tb::Transform* parent, Vector2 position, float size,
                          Color color, std::shared_ptr<tb::UiSprite> picture, Color ink) {
    // The root carries the button but no image of its own; the Panel child is the surface that
    // takes presses. The picture ignores them so that it doesn't cover the middle of that surface.
    RectTransform* rt = Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {size, size});
    Shadow(rt, size * 0.28f, 10, 6, 0.22f);
    Fill(Rect("Panel", rt, {0, 0}, {1, 1}, {}, {}), tb::Sprites::RoundedPanel(size * 0.28f, 8), color, true)
        ->SetRaycastTarget(true);
    Image* icon = Fill(Rect("Picture", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {size * 0.66f, size * 0.66f}),
                       std::move(picture), ink, false);
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    return rt->Owner().AddComponent<tb::Button>();
}

tb::Button* TextButton(const std::string& name, tb::Transform* parent, Vector2 position, Vector2 size,
                       Color color, const std::string& text, float fontSize, Color ink) {
    RectTransform* rt = Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    // Uses the shorter side so that wide buttons keep moderate corners: 400 by 120 gives a radius
    // of 36.
    const float radius = std::min(size.x, size.y) * 0.3f;
    Shadow(rt, radius, 10, 6, 0.22f);
    Fill(Rect("Panel", rt, {0, 0}, {1, 1}, {}, {}), tb::Sprites::RoundedPanel(radius, 8), color, true)
        ->SetRaycastTarget(true);
    Label("Label", rt, {0, 2}, size, text, fontSize, ink);
    return rt->Owner().AddComponent<tb::Button>();
}

tb::Slider* Slider(const std::string& name, tb::Transform* parent, Vector2 position, float length,
                   bool vertical, float min, float max, float value, Color color, tb::Component* owner,
                   std::function<void(float)> onChange) {
    constexpr float kThick = 110.0f, kTrack = 34.0f, kKnob = 96.0f;
    const Vector2 size = vertical ? Vector2(kThick, length) : Vector2(length, kThick);
    RectTransform* rt = Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    // The track, the fill growing from its start, and the knob riding on the value.
    const Vector2 along = vertical ? Vector2(0, 1) : Vector2(1, 0);
    // Gives a size across the slider only, leaving zero along it, so the same layout code serves
    // both directions.
    auto across = [&](float w) { return vertical ? Vector2(w, 0) : Vector2(0, w); };
    RectTransform* track = Rect("Track", rt, vertical ? Vector2(0.5f, 0) : Vector2(0, 0.5f),
                                vertical ? Vector2(0.5f, 1) : Vector2(1, 0.5f), {}, across(kTrack));
    Shadow(track, kTrack * 0.5f, 8, 4, 0.2f);
    Fill(Rect("Panel", track, {0, 0}, {1, 1}, {}, {}), tb::Sprites::RoundedPanel(kTrack * 0.5f),
         Color(1, 1, 1, 0.9f), true)
        ->SetRaycastTarget(true);
    // Starts with no length at the track's beginning and full thickness across; the slider sets
    // its extent from the value.
    RectTransform* fill = Rect("Fill", track, {0, 0}, vertical ? Vector2(1, 0) : Vector2(0, 1), {}, {});
    Fill(fill, tb::Sprites::RoundedPanel(kTrack * 0.5f), color, true)->SetRaycastTarget(false);
    // Shortened by one knob length so the knob stays within the ends: a 500 unit slider leaves 404
    // units of travel, with the knob's centre running from 48 to 452.
    RectTransform* handleArea = Rect("HandleArea", rt, {0, 0}, {1, 1}, {}, along * -kKnob);
    // Stretched across the area, so -14 turns the 110 thickness into 96, matching kKnob and
    // keeping the handle square. Changing either constant means changing this number too.
    RectTransform* handle = Rect("Handle", handleArea, {0, 0}, vertical ? Vector2(1, 0) : Vector2(0, 1), {},
                                 along * kKnob + across(-14));
    Shadow(handle, kKnob * 0.5f, 10, 6, 0.25f);
    Image* knob = Fill(Rect("Knob", handle, {0, 0}, {1, 1}, {}, {}), tb::Sprites::Get(tb::Icon::Circle),
                       Color::white(), false);
    knob->SetPreserveAspect(true);
    Fill(Rect("Dot", handle, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {30, 30}), tb::Sprites::Get(tb::Icon::Circle),
         color, false)
        ->SetRaycastTarget(false);
    auto* slider = rt->Owner().AddComponent<tb::Slider>();
    slider->SetDirection(vertical ? tb::Slider::Direction::BottomToTop : tb::Slider::Direction::LeftToRight);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetTargetGraphic(knob);
    // The range is set before the value so the value is placed between the right ends. Setting it
    // without notifying, and adding the listener last, means that building the slider doesn't call
    // onChange.
    slider->SetRange(min, max);
    slider->SetValueWithoutNotify(value);
    if (onChange) slider->onValueChanged.AddPersistentListener(owner, std::move(onChange));
    return slider;
}

tb::Text* Label(const std::string& name, tb::Transform* parent, Vector2 position, Vector2 size,
                const std::string& text, float fontSize, Color color, bool bold) {
    RectTransform* rt = Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* label = rt->Owner().AddComponent<tb::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetFontStyle(bold ? tb::Text::FontStyle::Bold : tb::Text::FontStyle::Normal);
    label->SetAlignment(tb::TextAnchor::MiddleCenter);
    // Text lies over button panels, and a press on the letters has to reach the panel below.
    label->SetRaycastTarget(false);
    return label;
}

ToyCounter* Counter(const std::string& name, tb::Transform* parent, Vector2 position, Vector2 size,
                    const std::string& prefix, float fontSize, Color color) {
    // The same text Format gives for the counter's starting value of 0 with an empty suffix. The
    // counter is then pointed at this label directly and needs no lookup.
    tb::Text* label = Label(name, parent, position, size, prefix + "0", fontSize, color);
    auto* counter = label->Owner().AddComponent<ToyCounter>();
    counter->label = label;
    counter->prefix = prefix;
    return counter;
}

}  // namespace toykit::ToyUi
