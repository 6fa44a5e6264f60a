/*
 * Keeps the colour strip going round: `OnReset` recolours and shuffles the swatches, each finished
 * drag ends in `CheckComplete`, and a solved strip scores, locks input and books the next
 * `OnReset`. `colorItems` holds the solution and stays fixed, while the child order is what the
 * shuffle and the player change.
 */
#include "toys/Game_67/ColorController.h"

#include <nlohmann/json.hpp>

#include "platform/base/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "toys/Game_67/ColorItem.h"
#include "toys/Game_67/ColorRamp.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"
#include "toys/kit/ui/ToyCounter.h"

namespace Game_67 {

void ColorController::Start() {
    OnReset();
}

void ColorController::SetInput(bool on) {
    if (tb::CanvasGroup* group = canvasGroup.Get()) {
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

bool ColorController::InputOn() const {
    const tb::CanvasGroup* group = canvasGroup.Get();
    // Without a canvas group nothing can block the swatches, so input counts as on.
    return !group || group->BlocksRaycasts();
}

void ColorController::OnReset() {
    SetInput(true);
    const DrawnColor drawn = DrawColor();
    // A draw with its two highest channels level gives no ramp; swatches and backdrop then keep
    // their colours, and the shuffle below still happens. With a top channel of 210, the 7 steps
    // make each swatch 210 / 3 * 2 / 7 = 20 darker than the one before.
    if (const auto shades = Ramp(drawn, static_cast<int>(colorItems.size()), kRampSteps)) {
        for (size_t i = 0; i < colorItems.size(); ++i) {
            if (ColorItem* item = colorItems[i].Get(); item && item->_imageColor)
                item->_imageColor->SetColor((*shades)[i]);
        }
        if (tb::Material* backdrop = ma_Gradient.get()) {
            backdrop->SetColor("_Color", ToColor(drawn));
            if (!shades->empty()) backdrop->SetColor("_Color2", shades->back());
        }
    }
    const int places = GetTransform().ChildCount();
    for (const tb::Ref<ColorItem>& item : colorItems) {
        // Each swatch is moved in turn to a random place, so a later move can shift those already
        // placed.
        if (item && places > 0) item->GetTransform().SetSiblingIndex(tb::Random::Range(0, places));
    }
}

bool ColorController::CheckComplete() {
    // The placeholder of the drag that just ended goes at the end of the frame: only the
    // swatches' order among themselves counts.
    std::vector<ColorItem*> order;
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        if (auto* item = GetTransform().GetChild(i)->GetComponent<ColorItem>()) order.push_back(item);
    }
    // A swatch being dragged hangs under another parent and is missing from the count, so a strip
    // with one still in the air is not solved.
    if (order.size() != colorItems.size()) return false;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] != colorItems[i].Get()) return false;
    }
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioComplete);
    toykit::ToyFeedback::HapticTap();
    // Input stays off until `OnReset` turns it on again, which keeps a solved strip from being
    // dragged and scored a second time during the pause.
    SetInput(false);
    ++number;
    if (toykit::ToyCounter* label = numberText.Get()) label->Set(number);
    CallLater("next strip", kNextStripSeconds, toykit::Weak(this, &ColorController::OnReset));
    return true;
}

void ColorController::OnPick() {
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioPick);
}

void ColorController::OnDrop() {
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioDrop);
}

void ColorController::DumpFields(nlohmann::json& out) const {
    out["number"] = number;
    out["input"] = InputOn();
}

}  // namespace Game_67
