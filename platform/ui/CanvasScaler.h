#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"

namespace tb {

// Scales a canvas with the screen so that layouts made for the reference resolution keep their
// proportions. The scale blends, in log space, between matching the width (0) and the height (1),
// so a 0.5 blend treats a screen twice as wide and half as tall as the reference alike.
class CanvasScaler : public Component {
public:
    static constexpr Vector2 DefaultReference{1080.0f, 1920.0f};

    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r);
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    float ComputeScale(int screenWidth, int screenHeight) const;

    void DumpFields(nlohmann::json& out) const override;

private:
    Vector2 reference_ = DefaultReference;
    float match_ = 0.0f;
};

}  // namespace tb
