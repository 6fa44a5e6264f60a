#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "toys/kit/FingerReader.h"

namespace QuenloBase::Base::GamePlay {

// A component that casts rays from the main camera through screen points and hands what they hit
// to a callback, for dispatchers of touches to scene objects.
class Action_Raycast : public tb::Component {
public:
    using ActionCallback = std::function<void(const tb::RaycastHit&, int)>;

    // Set in the scene.
    float m_Distance_Check = 100.0f;
    int m_layerCheck = ~0;

    // Casts through `posInput` (screen pixels, z = 0) unless finger `index` is over the UI, and
    // calls `actionCallback(hit, index)` on a hit.
    virtual void Raycast_Check(const ActionCallback& actionCallback, tb::Vector3 posInput, int index);

    const tb::Ray& LastRay() const { return _ray; }
    const tb::RaycastHit& LastHit() const { return _raycasthit; }

protected:
    // This frame's fingers (the mouse standing in as finger 0 where there are none).
    toykit::FingerReader fingers_;

private:
    bool OverUi(int index);

    tb::Ray _ray;
    tb::RaycastHit _raycasthit;
};

}  // namespace QuenloBase::Base::GamePlay
