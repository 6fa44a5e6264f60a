/*
 * Awake caches the transform that Update turns by _speed times the frame time: at 180, 3 degrees
 * in a sixtieth of a second.
 */
#include "toys/Game_65/ShredRotate.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Game_65 {

void ShredRotate::Awake() {
    thisTrans = &GetTransform();
}

void ShredRotate::Update() {
    thisTrans->Rotate(tb::Vector3::right(), _speed * tb::Time::deltaTime(), tb::Space::Self);
}

}  // namespace Game_65
