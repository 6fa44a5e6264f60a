#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace Game_26 {

// On every plate and every piece of one: its first knock on something tagged "Destroyer" or
// "Pickup" plays the crash and sends "Shatter" at the point of contact (a plain plate ignores
// it). Pieces carry `isDone` from the plate, so they bounce about in silence. A breakable plate's
// pieces (its "PostSplit") fly apart a little from the point of impact.
class PlateDestroy : public tb::Component {
public:
    bool isDone = false;
    float scatter = 1.2f;

    void Awake() override;
    void OnCollisionEnter(const tb::Collision& collision) override;
    void DumpFields(nlohmann::json& out) const override;

private:
    tb::Vector3 impactPoint_;
    tb::Vector3 impactNormal_;
};

}  // namespace Game_26
