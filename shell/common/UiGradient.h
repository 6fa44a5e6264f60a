#pragma once

#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"

// A rectangle shaded from one colour at the top to another at the bottom: the soft backgrounds of
// the home screen and the loading screen. Drawn with vertex colours, so it costs one quad.
class UiGradient : public tb::Graphic {
public:
    tb::Color Top() const { return top_; }
    tb::Color Bottom() const { return bottom_; }
    void SetColors(tb::Color top, tb::Color bottom);

protected:
    void PopulateMesh(tb::UiMesh& mesh, const tb::Rect& rect, float pixelsPerUnit) override;

private:
    tb::Color top_ = tb::Color::white();
    tb::Color bottom_ = tb::Color::white();
};
