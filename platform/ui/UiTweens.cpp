/*
 * Builds UI tweens from a getter, a setter and an end value, all through Tweens::To. The getter
 * supplies the component's current value and the setter writes each new one back, with SetTarget
 * tying the tween to the component's lifetime.
 */
#include "platform/ui/UiTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tb::Tweens {

// The setters capture the component by pointer; SetTarget guarantees they are never called once
// it is destroyed.
TweenHandle Fade(CanvasGroup& group, float end, float duration) {
    // The lambdas copy this pointer, so they stay usable after the call returns.
    CanvasGroup* g = &group;
    return To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, end, duration).SetTarget(g);
}

TweenHandle Fade(Graphic& graphic, float end, float duration) {
    Graphic* g = &graphic;
    return To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, end, duration).SetTarget(g);
}

// The end colour carries its own alpha, so pass the graphic's present alpha to leave transparency
// alone.
TweenHandle ColorTo(Graphic& graphic, Color end, float duration) {
    Graphic* g = &graphic;
    return To([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, end, duration).SetTarget(g);
}

TweenHandle FillAmount(Image& image, float end, float duration) {
    Image* i = &image;
    return To([i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, end, duration)
        .SetTarget(i);
}

// Writes both axes at each step, so it would overwrite an AnchorPosX or AnchorPosY running on the
// same rectangle.
TweenHandle AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    RectTransform* r = &rect;
    return To([r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, end,
              duration)
        .SetTarget(r);
}

// The setter reads y afresh at each step instead of remembering it from the start. An x tween and
// a y tween can therefore run together, each keeping the other's progress.
TweenHandle AnchorPosX(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return To([r] { return r->AnchoredPosition().x; },
              [r](float x) { r->SetAnchoredPosition(Vector2(x, r->AnchoredPosition().y)); }, end, duration)
        .SetTarget(r);
}

TweenHandle AnchorPosY(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return To([r] { return r->AnchoredPosition().y; },
              [r](float y) { r->SetAnchoredPosition(Vector2(r->AnchoredPosition().x, y)); }, end, duration)
        .SetTarget(r);
}

TweenHandle SizeDelta(RectTransform& rect, Vector2 end, float duration) {
    RectTransform* r = &rect;
    return To([r] { return r->SizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, end, duration)
        .SetTarget(r);
}

}  // namespace tb::Tweens
