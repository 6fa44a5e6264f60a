/*
 * Turns the cord toward its target and stretches only z, so the coil keeps its width.
 */
#include "toys/Telephone/PhoneCord.h"

#include <algorithm>

#include "platform/engine/Transform.h"

namespace Telephone {

void PhoneCord::LateUpdate() {
    tb::Transform* target = end.Get();
    if (!target) return;
    tb::Transform& t = GetTransform();
    const tb::Vector3 to = target->Position();
    const float length = (to - t.Position()).Magnitude();
    // Coinciding ends give no direction to face.
    if (length < 1e-4f) return;
    t.LookAt(to);
    t.SetLocalScale({1.0f, 1.0f, std::max(length, 0.05f)});
}

}  // namespace Telephone
