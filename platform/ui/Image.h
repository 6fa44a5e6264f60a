#pragma once

#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/UiSprite.h"

namespace tb {

// A sprite (or, without one, a plain colour) in the rectangle.
//  - Simple: the whole sprite stretched over the rectangle (or fitted, with preserveAspect).
//  - Sliced: 9-slice by the sprite's border, the border drawn at its natural size (shrunk when
//    the rectangle is smaller than both borders); the centre can be left out.
//  - Filled: the part of the sprite given by fillAmount (0..1), cut horizontally, vertically or
//    as a pie wedge from a corner (90°), an edge (180°) or the centre (360°).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Origins by method: Horizontal Left/Right; Vertical Bottom/Top; Radial90 BottomLeft, TopLeft,
    // TopRight, BottomRight; Radial180 and Radial360 Bottom, Left, Top, Right.
    enum Origin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
    enum Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum Origin180 { Bottom180 = 0, Left180 = 1, Top180 = 2, Right180 = 3 };

    const std::shared_ptr<UiSprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<UiSprite> sprite);
    Type GetType() const { return type_; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    // Scales the sliced border: 2 draws the corners half as large.
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m);

    // The sprite's natural size (canvas units); fits the rectangle to it.
    void SetNativeSize();

    const Bitmap* MainBitmap() const override;
    void DumpFields(nlohmann::json& out) const override;

protected:
    void PopulateMesh(UiMesh& mesh, const tb::Rect& rect, float pixelsPerUnit) override;
    bool DependsOnDensity() const override { return sprite_ != nullptr; }

private:
    const UiSpriteFrame* FrameFor(const tb::Rect& rect, float pixelsPerUnit) const;
    void BuildSimple(UiMesh& mesh, tb::Rect rect, const UiSpriteFrame* frame) const;
    void BuildSliced(UiMesh& mesh, const tb::Rect& rect, const UiSpriteFrame* frame) const;
    void BuildFilled(UiMesh& mesh, tb::Rect rect, const UiSpriteFrame* frame) const;
    tb::Rect AspectRect(tb::Rect rect) const;

    std::shared_ptr<UiSprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
    mutable const UiSpriteFrame* lastFrame_ = nullptr;
};

}  // namespace tb
