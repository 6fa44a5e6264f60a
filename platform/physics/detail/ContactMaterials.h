#pragma once

class btCollisionObject;

namespace tb::detail {

// Installs the Bullet hook that gives each new or refreshed contact point the combined friction
// and bounciness of the two colliders' materials (Bullet's own rule multiplies them). Objects opt
// in with CF_CUSTOM_MATERIAL_CALLBACK, which every object of ours sets. Idempotent.
void InstallContactMaterials();

// The bounciness two objects' materials give a contact between them, for contacts Bullet makes
// without the hook (the speculative contacts of swept bodies).
float CombinedBounciness(const btCollisionObject* a, const btCollisionObject* b);

}  // namespace tb::detail
