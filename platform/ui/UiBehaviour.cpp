#include "platform/ui/UiBehaviour.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace tb {

RectTransform* UiBehaviour::Rect() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

Canvas* UiBehaviour::GetCanvas() const { return GetComponentInParent<Canvas>(); }

}  // namespace tb
