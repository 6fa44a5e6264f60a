/*
 * Turns the screen's safe area into canvas units once and moves the top and bottom edges of its
 * own rectangle inward by them. Without a scaler it warns and goes on with the default reference
 * height; without a UI rectangle or a screen height it warns and changes nothing.
 */
#include "shell/boot/MySafeArea.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

void MySafeArea::Start() {
    canvasScaler = tb::FindObjectOfType<tb::CanvasScaler>();
    float referenceHeight = tb::CanvasScaler::DefaultReference.y;
    if (tb::CanvasScaler* scaler = canvasScaler.Get()) {
        referenceHeight = scaler->ReferenceResolution().y;
    } else {
        tb::LogWarning("MySafeArea on '", Owner().Name(), "' finds no canvas scaler; using the default reference height");
    }
    auto* rect = dynamic_cast<tb::RectTransform*>(&GetTransform());
    const float screenHeight = static_cast<float>(tb::Screen::Height());
    if (!rect || screenHeight <= 0) {
        tb::LogWarning("MySafeArea on '", Owner().Name(), "' needs a UI rectangle on a screen with a height");
        return;
    }
    const tb::Rect safe = tb::Screen::SafeArea();
    // The safe area is measured from the bottom: with 100 px below it on a 2400 px screen and a
    // reference of 1920, 100 / 2400 * 1920 = 80 units.
    bottomUnits = safe.y / screenHeight * referenceHeight;
    topUnits = (screenHeight - (safe.y + safe.height)) / screenHeight * referenceHeight;
    rect->SetOffsetMin({rect->OffsetMin().x, bottomUnits});
    // Negative because the upper offset points inward when below zero; the x offsets pass through
    // unchanged.
    rect->SetOffsetMax({rect->OffsetMax().x, -topUnits});
}

void MySafeArea::DumpFields(nlohmann::json& out) const {
    out["bottomUnits"] = bottomUnits;
    out["topUnits"] = topUnits;
}
