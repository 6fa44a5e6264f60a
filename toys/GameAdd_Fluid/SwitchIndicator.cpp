/*
 * Polls the switch on each update and recolours the lamp to match.
 */
#include "toys/GameAdd_Fluid/SwitchIndicator.h"

#include "platform/ui/Graphic.h"

namespace GameAdd_Fluid {

void SwitchIndicator::Update() {
    if (!read || !lamp) return;
    lamp->SetColor(read() ? onColor : offColor);
}

}  // namespace GameAdd_Fluid
