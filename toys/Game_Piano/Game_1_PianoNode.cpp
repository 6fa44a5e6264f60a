#include "toys/Game_Piano/Game_1_PianoNode.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "toys/Game_Piano/Game_1_PianoController.h"

namespace Game_Piano {

void Game_1_PianoNode::OnPointerEnter(tb::PointerEventData& data) {
    // A finger sliding on from a press that began on the keyboard plays; a mouse hovering does
    // not, nor a press begun on the overlay and dragged in.
    if (!data.held) return;
    Game_1_PianoController* piano = Game_1_PianoController::Instance();
    tb::SceneObject* began = data.pressed.Get();
    if (!piano || !began || !began->GetTransform().IsChildOf(&piano->GetTransform())) return;
    Press(data.pointerId);
}

void Game_1_PianoNode::OnPointerDown(tb::PointerEventData& data) {
    Press(data.pointerId);
}

void Game_1_PianoNode::OnPointerExit(tb::PointerEventData& data) {
    Release(data.pointerId);
}

void Game_1_PianoNode::OnPointerUp(tb::PointerEventData& data) {
    // The lift is told to the key the press began on; every key this pointer holds goes up.
    Release(data.pointerId);
    if (Game_1_PianoController* piano = Game_1_PianoController::Instance())
        piano->LiftPointer(data.pointerId);
}

void Game_1_PianoNode::Press(int pointerId) {
    if (std::find(holders_.begin(), holders_.end(), pointerId) != holders_.end()) return;
    holders_.push_back(pointerId);
    if (holders_.size() > 1) return;
    Show(true);
    Game_1_PianoController::instance.If([this](Game_1_PianoController& c) { c.OnPlaySound(_clipNode); });
}

void Game_1_PianoNode::Release(int pointerId) {
    const auto it = std::find(holders_.begin(), holders_.end(), pointerId);
    if (it == holders_.end()) return;
    holders_.erase(it);
    if (holders_.empty()) Show(false);
}

void Game_1_PianoNode::Show(bool pressed) {
    if (tb::Image* image = _imageNode.Get()) image->SetSprite(pressed ? _pressnode : _defaultnode);
}

void Game_1_PianoNode::OnDisable() {
    holders_.clear();
    Show(false);
}

void Game_1_PianoNode::DumpFields(nlohmann::json& out) const {
    out["pressed"] = Pressed();
}

}  // namespace Game_Piano
