/*
 * Builds the mesh for a sprite or a plain coloured rectangle. Setters store a value and mark the
 * mesh dirty; the next build enters PopulateMesh, which picks a sprite frame for the screen
 * density, stores it in lastFrame_ and hands over to the builder for the image type. MainBitmap
 * reads lastFrame_, so the mesh has to be built before the bitmap is asked for, or the two may not
 * match. Simple, sliced and straight fills emit quads, while radial fills emit a triangle fan.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace tb {

void Image::SetSprite(std::shared_ptr<UiSprite> sprite) {
    sprite_ = std::move(sprite);
    // The frame came from the previous sprite, so it must not outlive the switch. MainBitmap
    // returns null until the next build.
    lastFrame_ = nullptr;
    SetVerticesDirty();
}
void Image::SetType(Type type) {
    type_ = type;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    // The origin indexes four-entry tables in BuildFilled, so it has to stay within 0 to 3.
    fillOrigin_ = std::clamp(origin, 0, 3);
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool clockwise) {
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    // NaN counts as an empty fill. An unchanged amount returns early and keeps the cached mesh.
    const float clamped = Mathf::Clamp01(std::isnan(amount) ? 0.0f : amount);
    if (clamped == fillAmount_) return;
    fillAmount_ = clamped;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool on) {
    fillCenter_ = on;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool on) {
    preserveAspect_ = on;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float m) {
    // The multiplier is used as a divisor, so it is kept at 0.01 or above; NaN fails the
    // comparison and ends up there too.
    pixelsPerUnitMultiplier_ = m > 0.01f ? m : 0.01f;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    if (RectTransform* rt = Rect()) {
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->NaturalSize().x);
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->NaturalSize().y);
    }
}

const Bitmap* Image::MainBitmap() const {
    return lastFrame_ && lastFrame_->bitmap ? lastFrame_->bitmap.get() : nullptr;
}

const UiSpriteFrame* Image::FrameFor(const tb::Rect& rect, float pixelsPerUnit) const {
    if (!sprite_) return nullptr;
    float density = pixelsPerUnit;
    if (type_ == Type::Sliced) {
        // A multiplier of 2 draws the border half as large, so half the density is enough.
        density = pixelsPerUnit / pixelsPerUnitMultiplier_;
    } else {
        // The sprite is stretched over the rectangle: pick the density that covers its larger side.
        const Vector2 natural = sprite_->NaturalSize();
        const tb::Rect r = preserveAspect_ ? AspectRect(rect) : rect;
        // A 100 by 50 sprite over a 200 by 50 rectangle needs max(2, 1) = 2 times the screen
        // density.
        density = pixelsPerUnit * std::max(std::fabs(r.width) / natural.x, std::fabs(r.height) / natural.y);
    }
    return &sprite_->Frame(density);
}

tb::Rect Image::AspectRect(tb::Rect rect) const {
    // An empty rectangle is returned as it is, which also avoids dividing by a zero height below.
    if (!sprite_ || rect.width <= 0 || rect.height <= 0) return rect;
    const Vector2 natural = sprite_->NaturalSize();
    const float aspect = natural.x / natural.y;
    const Vector2 center = rect.Center();
    // With aspect 2, a 300 by 100 rectangle has ratio 3 and is too wide, so its width becomes 200.
    // Otherwise the height shrinks.
    if (rect.width / rect.height > aspect) {
        rect.width = rect.height * aspect;
    } else {
        rect.height = rect.width / aspect;
    }
    rect.SetCenter(center);
    return rect;
}

void Image::PopulateMesh(UiMesh& mesh, const tb::Rect& rect, float pixelsPerUnit) {
    const UiSpriteFrame* frame = FrameFor(rect, pixelsPerUnit);
    // Stored together with the mesh, because the uvs built below are valid for this frame's
    // bitmap. It is null without a sprite.
    lastFrame_ = frame;
    switch (type_) {
        case Type::Simple:
            BuildSimple(mesh, preserveAspect_ ? AspectRect(rect) : rect, frame);
            break;
        case Type::Sliced:
            // Without a frame or a border there is nothing to slice, so the sprite is stretched;
            // preserveAspect is not applied in this mode.
            if (frame && sprite_->HasBorder()) {
                BuildSliced(mesh, rect, frame);
            } else {
                BuildSimple(mesh, rect, frame);
            }
            break;
        case Type::Filled:
            BuildFilled(mesh, preserveAspect_ ? AspectRect(rect) : rect, frame);
            break;
    }
}

void Image::BuildSimple(UiMesh& mesh, tb::Rect rect, const UiSpriteFrame* frame) const {
    const tb::Rect uv = frame ? frame->uv : tb::Rect{0, 0, 1, 1};
    mesh.AddQuad(rect.Min(), rect.Max(), uv.Min(), uv.Max());
}

void Image::BuildSliced(UiMesh& mesh, const tb::Rect& rect, const UiSpriteFrame* frame) const {
    // Border components run left, bottom, right, top, here in canvas units.
    const Vector4 bu = sprite_->BorderUnits();
    float l = bu.x / pixelsPerUnitMultiplier_;
    float b = bu.y / pixelsPerUnitMultiplier_;
    float r = bu.z / pixelsPerUnitMultiplier_;
    float t = bu.w / pixelsPerUnitMultiplier_;
    // A rectangle narrower than its two borders shrinks them in proportion, so corners stay round.
    if (l + r > rect.width && l + r > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the
        // middle column has no width.
        const float k = rect.width / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > rect.height && b + t > 0) {
        const float k = rect.height / (b + t);
        b *= k;
        t *= k;
    }
    const Bitmap* bmp = frame->bitmap.get();
    // The frame's border is divided by the bitmap size to turn pixels into uv distances. These uvs
    // do not shrink with the borders above, so a squeezed corner still shows its whole picture.
    const float bw = bmp ? static_cast<float>(bmp->Width()) : 1.0f;
    const float bh = bmp ? static_cast<float>(bmp->Height()) : 1.0f;
    const tb::Rect uv = frame->uv;
    const float xs[4] = {rect.XMin(), rect.XMin() + l, rect.XMax() - r, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + b, rect.YMax() - t, rect.YMax()};
    const float us[4] = {uv.XMin(), uv.XMin() + frame->border.x / bw, uv.XMax() - frame->border.z / bw,
                         uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + frame->border.y / bh, uv.YMax() - frame->border.w / bh,
                         uv.YMax()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
        }
    }
}

namespace {

// Where a ray from `c` (inside or on the rectangle) at angle `a` (radians) leaves the rectangle.
Vector2 RayExit(const tb::Rect& r, Vector2 c, float a) {
    // Measures the distance along the ray to each edge line it heads for; the nearest one is the
    // exit. From the middle of a 10 by 10 square at 45 degrees both distances are about 7.07,
    // which lands on the corner.
    const Vector2 d(std::cos(a), std::sin(a));
    float best = Mathf::Infinity;
    // Components under 1e-6 are treated as zero. The float sine of pi is slightly off zero, and
    // for a centre lying on an edge that would give distance 0 and collapse the exit onto the
    // centre.
    if (d.x > 1e-6f) best = std::min(best, (r.XMax() - c.x) / d.x);
    if (d.x < -1e-6f) best = std::min(best, (r.XMin() - c.x) / d.x);
    if (d.y > 1e-6f) best = std::min(best, (r.YMax() - c.y) / d.y);
    if (d.y < -1e-6f) best = std::min(best, (r.YMin() - c.y) / d.y);
    if (!std::isfinite(best)) best = 0;
    return c + d * std::max(best, 0.0f);
}

}  // namespace

void Image::BuildFilled(UiMesh& mesh, tb::Rect rect, const UiSpriteFrame* frame) const {
    if (fillAmount_ <= 0.0f || rect.width <= 0 || rect.height <= 0) return;
    const tb::Rect uv = frame ? frame->uv : tb::Rect{0, 0, 1, 1};
    auto uvOf = [&](Vector2 p) {
        const Vector2 n = tb::Rect::PointToNormalized(rect, p);
        return tb::Rect::NormalizedToPoint(uv, n);
    };
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        tb::Rect part = rect;
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        // For straight fills origin 1 means right or top; other values fill from the left or
        // bottom.
        const bool fromEnd = fillOrigin_ == 1;
        if (axis == 0) {
            const float w = rect.width * fillAmount_;
            if (fromEnd)
                part.SetXMin(rect.XMax() - w);
            else
                part.SetXMax(rect.XMin() + w);
        } else {
            const float h = rect.height * fillAmount_;
            if (fromEnd)
                part.SetYMin(rect.YMax() - h);
            else
                part.SetYMax(rect.YMin() + h);
        }
        // The uvs are cut along with the quad, so the sprite is revealed rather than squeezed: a
        // fill of 0.25 on a width of 200 draws 50 units with a quarter of the uv range.
        mesh.AddQuad(part.Min(), part.Max(), uvOf(part.Min()), uvOf(part.Max()));
        return;
    }

    // Pie wedges: a centre, the angle the clockwise fill starts at, and the full sweep.
    constexpr float Pi = 3.14159265358979f;
    Vector2 center;
    float start = 0;
    float sweep = 0;
    const int o = fillOrigin_;
    if (fillMethod_ == FillMethod::Radial90) {
        // Listed in Origin90 order, since fillOrigin_ is the index.
        const Vector2 corners[4] = {
            rect.Min(), {rect.XMin(), rect.YMax()}, rect.Max(), {rect.XMax(), rect.YMin()}};
        center = corners[o];
        start = Pi * 0.5f - o * Pi * 0.5f;  // BL: up, TL: right, TR: down, BR: left
        sweep = Pi * 0.5f;
    } else if (fillMethod_ == FillMethod::Radial180) {
        const Vector2 c = rect.Center();
        const Vector2 mids[4] = {
            {c.x, rect.YMin()}, {rect.XMin(), c.y}, {c.x, rect.YMax()}, {rect.XMax(), c.y}};
        center = mids[o];
        start = Pi - o * Pi * 0.5f;  // Bottom: left, Left: up, Top: right, Right: down
        sweep = Pi;
    } else {
        center = rect.Center();
        // Start directions in the order bottom, left, top, right.
        const float starts[4] = {-Pi * 0.5f, Pi, Pi * 0.5f, 0.0f};
        start = starts[o];
        sweep = 2 * Pi;
    }
    // Clockwise runs towards smaller angles; anticlockwise starts where clockwise would end.
    float a0 = 0;
    float a1 = 0;
    if (fillClockwise_) {
        // Either way a0 is the smaller angle, so the fan is built in one direction. From the top
        // with a fill of 0.25, clockwise covers 0 to pi/2, the upper right quarter; anticlockwise
        // covers -3pi/2 to -pi, the upper left.
        a0 = start - sweep * fillAmount_;
        a1 = start;
    } else {
        a0 = start - sweep;
        a1 = a0 + sweep * fillAmount_;
    }
    std::vector<Vector2> fan;
    fan.push_back(RayExit(rect, center, a0));
    // The rectangle's corners strictly inside the wedge keep its outline exact.
    struct CornerAngle {
        float angle;
        Vector2 point;
    };
    std::vector<CornerAngle> inside;
    const Vector2 corners[4] = {
        rect.Min(), {rect.XMin(), rect.YMax()}, rect.Max(), {rect.XMax(), rect.YMin()}};
    for (const Vector2& p : corners) {
        const Vector2 d = p - center;
        // In a 90 degree fill the centre is itself a corner and has no direction, so it is
        // skipped.
        if (d.SqrMagnitude() < 1e-8f) continue;
        // atan2 returns angles from -pi to pi, while a0 may lie below that. The loops shift the
        // angle by full turns into the turn starting at a0, so it can be compared with a1.
        float a = std::atan2(d.y, d.x);
        while (a < a0) a += 2 * Pi;
        while (a - 2 * Pi >= a0) a -= 2 * Pi;
        // The margin leaves out corners that the end rays already hit, which would add slivers to
        // the fan.
        if (a > a0 + 1e-5f && a < a1 - 1e-5f) inside.push_back({a, p});
    }
    // Corners were gathered in rectangle order; the fan needs them by angle or its triangles would
    // overlap.
    std::sort(inside.begin(), inside.end(),
              [](const CornerAngle& x, const CornerAngle& y) { return x.angle < y.angle; });
    for (const CornerAngle& c : inside) fan.push_back(c.point);
    fan.push_back(RayExit(rect, center, a1));

    // The centre is shared by all triangles. The outline has two ray ends and at most four
    // corners, so a wedge takes no more than seven vertices.
    const uint16_t ci = mesh.AddVertex(center, uvOf(center));
    uint16_t prev = mesh.AddVertex(fan[0], uvOf(fan[0]));
    for (size_t i = 1; i < fan.size(); ++i) {
        const uint16_t cur = mesh.AddVertex(fan[i], uvOf(fan[i]));
        mesh.AddTriangle(ci, prev, cur);
        prev = cur;
    }
}

void Image::DumpFields(nlohmann::json& out) const {
    Graphic::DumpFields(out);
    // An image without a sprite dumps an empty name, so the key is present either way.
    out["sprite"] = sprite_ ? sprite_->Name() : std::string();
    out["type"] = static_cast<int>(type_);
    out["fillAmount"] = fillAmount_;
}

}  // namespace tb
