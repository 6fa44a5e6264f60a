#pragma once

namespace GameAdd_Candy {

// The needle's model: shown, hidden, appearing or disappearing.
enum class NeedleState { OnShowing = 0, OnHiding = 1, OnChangeShow = 2, OnChangeHide = 3 };

}  // namespace GameAdd_Candy
