/*
 * Builds the empty view from the shared view root and adds nothing.
 */
#include "shell/views/EmptyViewTemplate.h"

#include "shell/views/EmptyView.h"
#include "shell/views/ViewRoot.h"

tb::SceneObject* BuildEmptyView(tb::Transform* parent) {
    return &MakeViewRoot<EmptyView>(ViewIndex::EmptyView, parent)->Owner();
}
