#pragma once

namespace tb {
class SceneObject;
class Transform;
}  // namespace tb

// The dialogs' templates, built in code and registered as "Dialog/<name>".
tb::SceneObject* BuildDialogRate(tb::Transform* parent);
tb::SceneObject* BuildDialogMessage(tb::Transform* parent);
tb::SceneObject* BuildDialogTextPopUp(tb::Transform* parent);
