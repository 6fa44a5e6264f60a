#pragma once

namespace tb {
class SceneObject;
class Transform;
}  // namespace tb

// The play overlay's template, registered as "View/PlayView": the home button at the top left,
// the settings button and its fold-out switches at the top right, and the calm meter between them
// (out of sight above the screen until a toy that feeds it starts).
tb::SceneObject* BuildPlayView(tb::Transform* parent);
