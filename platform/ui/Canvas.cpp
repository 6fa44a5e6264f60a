/*
 * Keeps a process-wide list of enabled canvases and fits each one's root rectangle to the screen.
 * Enabling stamps a canvas with a fresh serial, fits it and registers it; disabling takes it off
 * the list. FitToScreen settles the scale factor first, since the rectangle's size is derived from
 * it. ActiveCanvases prunes dead references, then filters and sorts what is left for drawing.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Str.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace tb {

namespace {
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}
uint64_t NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}
}  // namespace

// Written as a negated test so that NaN is replaced by 1 as well as zero and negatives;
// FitToScreen divides by this value.
void Canvas::SetScaleFactor(float scale) {
    if (!(scale > 0.0f)) {
        LogWarning("Canvas '", Name(), "': scale factor ", scale, " is not positive; using 1");
        scale = 1.0f;
    }
    scaleFactor_ = scale;
}

// Null when the object was made with a plain Transform.
RectTransform* Canvas::Rect() const {
    return dynamic_cast<RectTransform*>(&GetTransform());
}

void Canvas::FitToScreen(int screenWidth, int screenHeight) {
    RectTransform* rt = Rect();
    if (!rt) {
        LogOnce(Str("ui.canvas.norect.", InstanceId()), LogLevel::Warning,
                Str("Canvas '", Name(), "' has no RectTransform; create it with CreateWith<RectTransform>"));
        return;
    }
    // Must run before the size is worked out below. An enabled scaler overwrites any factor set by
    // hand.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
        SetScaleFactor(scaler->ComputeScale(screenWidth, screenHeight));
    }
    const float w = static_cast<float>(std::max(screenWidth, 1));
    const float h = static_cast<float>(std::max(screenHeight, 1));
    // At scale 0.5 a 1080x1920 screen gives a 2160x3840 rectangle, and the local scale of 0.5 set
    // below brings it back to 1080x1920 pixels. Each setter runs only when its value differs, so
    // an unchanged screen writes nothing to the transform.
    const Vector2 size(w / scaleFactor_, h / scaleFactor_);
    if (const Transform* parent = rt->Parent()) CheckPlacement(*parent);
    if (rt->AnchorMin() != Vector2::zero() || rt->AnchorMax() != Vector2::zero()) rt->SetAnchors({}, {});
    if (rt->Pivot() != Vector2::zero()) rt->SetPivot(Vector2::zero());
    if (rt->AnchoredPosition() != Vector2::zero()) rt->SetAnchoredPosition(Vector2::zero());
    if (!(rt->SizeDelta() == size)) rt->SetSizeDelta(size);
    const Vector3 scale(scaleFactor_, scaleFactor_, 1.0f);
    if (!(rt->LocalScale() == scale)) rt->SetLocalScale(scale);
}

// A canvas under a plain object (the shell's, on the managers the boot object keeps) is a root
// canvas like any other. What breaks one is a canvas above it, whose walk would lay out and draw
// its graphics a second time, or a parent that moves, turns or scales it off the screen's pixels.
void Canvas::CheckPlacement(const Transform& parent) const {
    for (const Transform* t = &parent; t != nullptr; t = t->Parent()) {
        if (const Canvas* outer = t->Owner().GetComponent<Canvas>()) {
            LogOnce(Str("ui.canvas.nested.", InstanceId()), LogLevel::Warning,
                    Str("Canvas '", Name(), "' is inside canvas '", outer->Name(),
                        "'; nested canvases are not supported, so both draw its graphics"));
            return;
        }
    }
    // The parent's world matrix already combines every ancestor, so one test covers the whole
    // chain.
    if (!parent.LocalToWorldMatrix().IsIdentity()) {
        LogOnce(Str("ui.canvas.moved.", InstanceId()), LogLevel::Warning,
                Str("Canvas '", Name(),
                    "' has a parent that moves, turns or scales it; it does not cover the screen"));
    }
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    auto& reg = Registry();
    // Dead references must go first, because the loop below dereferences each entry.
    std::erase_if(reg, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> out;
    out.reserve(reg.size());
    for (const Ref<Canvas>& c : reg) {
        if (c->IsActiveAndEnabled() && !c->IsDestroyPending()) out.push_back(c.Get());
    }
    // Sort orders 0, 0 and 5 with serials 3, 1 and 2 come out as serials 1, 3, 2.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder_ != b->sortOrder_) return a->sortOrder_ < b->sortOrder_;
        return a->enableSerial_ < b->enableSerial_;
    });
    return out;
}

void Canvas::OnEnable() {
    // Taken anew on each enable, so a canvas switched off and on again moves behind its equals in
    // the list.
    enableSerial_ = NextSerial();
    // Fitted at once, so a builder can read rectangles before the first frame.
    FitToScreen(Screen::Width(), Screen::Height());
    auto& reg = Registry();
    if (std::find(reg.begin(), reg.end(), Ref<Canvas>(this)) == reg.end()) reg.emplace_back(this);
}

void Canvas::OnDisable() {
    auto& reg = Registry();
    std::erase_if(reg, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

void Canvas::DumpFields(nlohmann::json& out) const {
    out["sortOrder"] = sortOrder_;
    out["scaleFactor"] = scaleFactor_;
}

}  // namespace tb
