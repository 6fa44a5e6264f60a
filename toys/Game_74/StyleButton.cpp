/*
 * Switches the board shown and the tab lit, remembering the current one of each so that a change
 * has only that one to turn off.
 */
#include "toys/Game_74/StyleButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace Game_74 {

void StyleButton::OnChange(tb::SceneObject* lstNew) {
    if (!lstNew) return;
    if (tb::SceneObject* current = _currentLst.Get(); current && current != lstNew) current->SetActive(false);
    lstNew->SetActive(true);
    _currentLst = lstNew;
}

void StyleButton::OnChangeImage(tb::Image* imgNew) {
    if (!imgNew) return;
    // Off before on, so choosing the lit tab again leaves it lit.
    if (tb::Image* current = _currentImg.Get()) current->SetSprite(sprite_Off);
    imgNew->SetSprite(sprite_On);
    _currentImg = imgNew;
}

}  // namespace Game_74
