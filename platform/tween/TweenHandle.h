#pragma once

#include "platform/tween/TweenControls.h"

namespace tb {

// A weak handle to one tween (see TweenControls for what it offers). Copy it freely; keeping one
// never keeps a tween alive, and a default-constructed handle is simply inactive.
class TweenHandle : public TweenControls<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(detail::TweenId id) : TweenControls(id) {}
};

}  // namespace tb
