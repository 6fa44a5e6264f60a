#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {

class RectTransform;
class Transform;

// The root of a screen-space overlay UI. Its RectTransform covers the screen in canvas units
// (screen pixels divided by the scale factor); its world space is screen pixels, origin
// bottom-left. Canvases draw in ascending sort order (ties: the order they were enabled) and are
// hit tested in the reverse order.
class Canvas : public Component {
public:
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    // Canvas units to pixels; kept by a CanvasScaler when there is one, else 1.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float scale);

    RectTransform* Rect() const;
    // Sizes the root rectangle to the screen; the UI system calls it every frame.
    void FitToScreen(int screenWidth, int screenHeight);

    // Enabled canvases of every engine, in draw order. Dead entries are skipped.
    static std::vector<Canvas*> ActiveCanvases();

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void CheckPlacement(const Transform& parent) const;

    int sortOrder_ = 0;
    float scaleFactor_ = 1.0f;
    uint64_t enableSerial_ = 0;
};

}  // namespace tb
