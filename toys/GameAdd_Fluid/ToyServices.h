#pragma once

namespace GameAdd_Fluid {

// Calls into the shell's managers that tolerate their absence (the toy run alone, in tests or
// with --scene), without the "== null." complaint the managers' accessors log.
// Kept here until the shared toy kit offers the same.
namespace ToyServices {

// Asks for the in-game banner; nothing when the ads manager is not loaded.
void ShowBanner();

}  // namespace ToyServices

}  // namespace GameAdd_Fluid
