#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector4.h"
#include "platform/ui/UiBehaviour.h"

namespace tb {

class RectTransform;

// The part of the screen free of notches and home bars (Screen::SafeArea, pixels from the
// bottom-left; `--safe-area top,bottom` sets it on desktop).
namespace SafeAreaUtil {
Rect Pixels();
// Insets from each screen edge in pixels: left, bottom, right, top.
Vector4 Insets();
// The safe area from top and bottom insets on a screen of the given size.
Rect FromInsets(int screenWidth, int screenHeight, int top, int bottom);
// Anchors a rectangle to the safe area's share of its canvas (zero offsets), so its children
// lay out inside it on every screen.
void Fit(RectTransform& rect);
}  // namespace SafeAreaUtil

// Keeps its rectangle fitted to the safe area as the screen changes.
class SafeAreaFitter : public UiBehaviour {
public:
    void OnEnable() override;
    void LateUpdate() override;

private:
    tb::Rect applied_{-1, -1, -1, -1};
    int width_ = 0, height_ = 0;
};

}  // namespace tb
