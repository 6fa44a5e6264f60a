/*
 * Builds a canvas with one image panel as a test obstacle.
 */
#include "toys/kit/testing/OverlayPanel.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "toys/kit/ui/ToyUi.h"

namespace toykit {

tb::SceneObject& AddOverlayPanel(tb::Vector2 centre, tb::Vector2 size) {
    tb::Canvas* canvas = ToyUi::MakeCanvas("Overlay", 10);
    // Anchoring both corners at {0, 0} makes `centre` count from the canvas's lower-left corner.
    tb::RectTransform* panel = ToyUi::Rect("Panel", &canvas->GetTransform(), {0, 0}, {0, 0}, centre, size);
    panel->Owner().AddComponent<tb::Image>();
    return panel->Owner();
}

}  // namespace toykit
