#pragma once

#include "platform/ui/UiBehaviour.h"

namespace tb {

// Sizes its own rectangle to what its layout sources ask for (a list's content to the sum of its
// rows, a label to its text), keeping the current anchors and pivot.
class ContentSizeFitter : public UiBehaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return fit_[0]; }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode m) { fit_[0] = m; }
    void SetVerticalFit(FitMode m) { fit_[1] = m; }

    void ApplyFit();
    Kind UiKind() const override { return Kind::Fitter; }

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace tb
