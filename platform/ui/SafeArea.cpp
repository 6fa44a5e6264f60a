/*
 * Turns the screen's safe area into pixel insets or into anchors that fit a UI rectangle, and
 * builds such an area from given insets. The fitter component runs the anchor fit on enabling,
 * then again in LateUpdate when the area or screen size differs from what it last stored.
 */
#include "platform/ui/SafeArea.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/ui/RectTransform.h"

namespace tb {

namespace SafeAreaUtil {

Rect Pixels() {
    return Screen::SafeArea();
}

Vector4 Insets() {
    const Rect s = Pixels();
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    return {s.XMin(), s.YMin(), std::max(0.0f, w - s.XMax()), std::max(0.0f, h - s.YMax())};
}

Rect FromInsets(int screenWidth, int screenHeight, int top, int bottom) {
    top = std::clamp(top, 0, screenHeight);
    // The top inset wins when both do not fit: on a 1000 pixel high screen, 700 and 500 become 700
    // and 300, leaving zero height, not a negative one.
    bottom = std::clamp(bottom, 0, screenHeight - top);
    return {0, static_cast<float>(bottom), static_cast<float>(screenWidth),
            static_cast<float>(screenHeight - top - bottom)};
}

void Fit(RectTransform& rect) {
    const float w = static_cast<float>(std::max(Screen::Width(), 1));
    const float h = static_cast<float>(std::max(Screen::Height(), 1));
    const Rect s = Pixels();
    rect.SetAnchors({s.XMin() / w, s.YMin() / h}, {s.XMax() / w, s.YMax() / h});
    rect.SetSizeDelta(Vector2::zero());
    rect.SetAnchoredPosition(Vector2::zero());
}

}  // namespace SafeAreaUtil

void SafeAreaFitter::OnEnable() {
    LateUpdate();
}

void SafeAreaFitter::LateUpdate() {
    const tb::Rect s = Screen::SafeArea();
    // The screen size is compared too, since the same safe rectangle gives other anchor fractions
    // on another size.
    if (s == applied_ && width_ == Screen::Width() && height_ == Screen::Height()) return;
    if (RectTransform* rt = Rect()) SafeAreaUtil::Fit(*rt);
    applied_ = s;
    width_ = Screen::Width();
    height_ = Screen::Height();
}

}  // namespace tb
