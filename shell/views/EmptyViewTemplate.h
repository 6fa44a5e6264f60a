#pragma once

namespace tb {
class SceneObject;
class Transform;
}  // namespace tb

// The empty view's template, registered as "View/EmptyView": a view with nothing on it.
tb::SceneObject* BuildEmptyView(tb::Transform* parent);
