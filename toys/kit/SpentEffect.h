#pragma once

#include "platform/engine/Component.h"

namespace toykit {

// On an effect that is made, played once and forgotten (an impact flash, a puff): the object
// destroys itself once every particle system in it has stopped and its last particle has died,
// so effects a toy never keeps track of do not pile up. An object with no particle system goes
// at the end of its first frame.
class SpentEffect : public tb::Component {
public:
    void LateUpdate() override;
};

}  // namespace toykit
