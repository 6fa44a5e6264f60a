#include "toys/Game_67/ColorItem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "toys/Game_67/ColorController.h"

namespace Game_67 {

void ColorItem::Awake() {
    thisTrans = &GetTransform();
    if (!parentPlace) parentPlace = GetTransform().Parent();
}

int ColorItem::PlaceHolderIndex() const {
    tb::SceneObject* gap = placeHolder.Get();
    return gap ? gap->GetTransform().GetSiblingIndex() : -1;
}

void ColorItem::OnBeginDrag(tb::PointerEventData& data) {
    tb::Transform* parent = parentPlace.Get();
    tb::RectTransform* rect = Rect();
    if (!parent || !rect || placeHolder) return;
    // The gap keeps the swatch's room in the strip while the swatch itself rides on top.
    tb::SceneObject* gap = tb::SceneObject::CreateWith<tb::RectTransform>("PlaceHolder", parent);
    gap->GetTransform().SetLocalScale(tb::Vector3::one());
    gap->GetTransform().SetSiblingIndex(GetTransform().GetSiblingIndex());
    const tb::Vector2 size = rect->Rect().Size();
    gap->AddComponent<tb::LayoutElement>()->SetPreferredSize(size.x, size.y);
    placeHolder = gap;
    tb::Canvas* canvas = GetCanvas();
    tb::Transform* top = canvas ? &canvas->GetTransform() : parent->Parent();
    GetTransform().SetParent(top, true);
    GetTransform().SetAsLastSibling();
    FollowPointer(data.position);
    if (ColorController* c = ColorController::Instance()) c->OnPick();
}

void ColorItem::FollowPointer(tb::Vector2 position) {
    GetTransform().SetPosition({position.x, position.y, 0.0f});
}

void ColorItem::OnDrag(tb::PointerEventData& data) {
    tb::SceneObject* gap = placeHolder.Get();
    tb::Transform* parent = parentPlace.Get();
    if (!gap || !parent) return;
    FollowPointer(data.position);
    // The gap goes before the first swatch to the right of the dragged one, or to the end.
    const float x = GetTransform().Position().x;
    const int from = gap->GetTransform().GetSiblingIndex();
    int place = parent->ChildCount();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        tb::Transform* child = parent->GetChild(i);
        if (child == &gap->GetTransform()) continue;
        if (child->Position().x > x) {
            place = i;
            break;
        }
    }
    if (from < place) --place;
    if (place != from) gap->GetTransform().SetSiblingIndex(place);
}

void ColorItem::OnEndDrag(tb::PointerEventData&) {
    if (!placeHolder) return;
    PutBack();
    if (ColorController* c = ColorController::Instance()) {
        c->OnDrop();
        c->CheckComplete();
    }
}

void ColorItem::PutBack() {
    tb::SceneObject* gap = placeHolder.Get();
    tb::Transform* parent = parentPlace.Get();
    if (!gap || !parent) return;
    const int place = gap->GetTransform().GetSiblingIndex();
    GetTransform().SetParent(parent, false);
    GetTransform().SetSiblingIndex(place);
    // Goes at the end of the frame, so the swatches' order is read among themselves.
    tb::Destroy(gap);
    placeHolder.Reset();
}

void ColorItem::OnDisable() {
    // A swatch switched off mid-drag still goes back into its strip.
    PutBack();
}

}  // namespace Game_67
