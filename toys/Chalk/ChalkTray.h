#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Image;
}

namespace Chalk {

class ChalkMove;

// The tray's two controls: the swatches and the chalk/eraser switch, shown as two buttons of which
// the chosen one is lit. Picking a colour while the sponge is out puts the chalk back in the
// hand, since that is what a player who taps a colour means to do next.
class ChalkTray : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<ChalkMove> chalk;
    // The switch's panels: [0] the chalk's, [1] the sponge's.
    std::vector<tb::Ref<tb::Image>> switchPanels;

    void OnSwatch(const tb::Image* swatch);
    // 0 the chalk, 1 the sponge.
    void OnSwitch(int state);

    void Start() override;

private:
    void ShowSwitch(int state);
};

}  // namespace Chalk
