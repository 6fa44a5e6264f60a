#pragma once

// The tween module in one include: eases, handles, sequences, the value tweens and the
// Transform shortcuts (tb::Tweens), and the system that runs them.
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenEnums.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
