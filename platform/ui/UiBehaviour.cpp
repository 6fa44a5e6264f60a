/*
 * Looks up a component's rectangle and canvas; a separate flag marks the rectangle as cached,
 * since null is a valid answer.
 */
#include "platform/ui/UiBehaviour.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace tb {

RectTransform* UiBehaviour::Rect() const {
    if (!rectKnown_) {
        rect_ = dynamic_cast<RectTransform*>(&GetTransform());
        rectKnown_ = true;
    }
    return rect_;
}

Canvas* UiBehaviour::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

}  // namespace tb
