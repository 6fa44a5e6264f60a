#pragma once

namespace GameAdd_Fluid {

class ShaderBuildinHelper;
class FluidBehaviourScript;
class TestUIClick;

// The toy's own small UI: a menu button in the lower right corner that folds out a card of the
// display switches, a burst button and the mini render-texture view.
TestUIClick* BuildFluidPanel(ShaderBuildinHelper* helper, FluidBehaviourScript* fluid);

}  // namespace GameAdd_Fluid
