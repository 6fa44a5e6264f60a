#include "shell/boot/MySafeArea.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

void MySafeArea::Start() {
    // The panel's own canvas decides how many pixels a unit is; any scaler will do only without one.
    canvasScaler = GetComponentInParent<tb::CanvasScaler>();
    if (!canvasScaler) canvasScaler = tb::FindObjectOfType<tb::CanvasScaler>();
    auto* rect = dynamic_cast<tb::RectTransform*>(&GetTransform());
    const int screenWidth = tb::Screen::Width();
    const int screenHeight = tb::Screen::Height();
    if (!rect || screenWidth <= 0 || screenHeight <= 0) {
        tb::LogWarning("MySafeArea on '", Owner().Name(), "' needs a UI rectangle on a screen with a size");
        return;
    }
    // Pixels per canvas unit as the canvas will draw them. The scaler blends the width and height
    // ratios; dividing by the reference height alone fell short on screens taller than 16:9.
    float scale = 1.0f;
    if (tb::CanvasScaler* scaler = canvasScaler.Get()) {
        scale = scaler->ComputeScale(screenWidth, screenHeight);
    } else if (tb::Canvas* canvas = GetComponentInParent<tb::Canvas>()) {
        scale = canvas->ScaleFactor();
    } else {
        tb::LogWarning("MySafeArea on '", Owner().Name(), "' has no canvas; taking insets as units");
    }
    const float height = static_cast<float>(screenHeight);
    const tb::Rect safe = tb::Screen::SafeArea();
    bottomUnits = safe.y / scale;
    topUnits = (height - (safe.y + safe.height)) / scale;
    rect->SetOffsetMin({rect->OffsetMin().x, bottomUnits});
    rect->SetOffsetMax({rect->OffsetMax().x, -topUnits});
}

void MySafeArea::DumpFields(nlohmann::json& out) const {
    out["bottomUnits"] = bottomUnits;
    out["topUnits"] = topUnits;
}
