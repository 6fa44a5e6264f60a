#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/TweenHandle.h"

namespace tb {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace tb

// Tween shortcuts for the UI. Each tween's target is the component it changes, so
// Tweens::Kill(&group) stops a fade, and a tween whose component is destroyed stops silently.
// Scale is the Transform's (Tweens::Scale).
namespace tb::Tweens {

// The alpha of a canvas group (its whole subtree) or of one graphic (an image, a text).
TweenHandle Fade(CanvasGroup& group, float end, float duration);
TweenHandle Fade(Graphic& graphic, float end, float duration);
TweenHandle ColorTo(Graphic& graphic, Color end, float duration);
TweenHandle FillAmount(Image& image, float end, float duration);
TweenHandle AnchorPos(RectTransform& rect, Vector2 end, float duration);
TweenHandle AnchorPosX(RectTransform& rect, float end, float duration);
TweenHandle AnchorPosY(RectTransform& rect, float end, float duration);
TweenHandle SizeDelta(RectTransform& rect, Vector2 end, float duration);

}  // namespace tb::Tweens
