#pragma once

namespace tb {
class SceneObject;
class Transform;
}  // namespace tb

// The home view's template, registered as "View/StartView": the title and the settings button
// with its fold-out switches at the top, the scrolling grid of toy tiles from the catalogue (only
// toys whose scene is in this build), the scroll bar at the right edge and the random button at
// the bottom. With no toys it shows a friendly placeholder card.
tb::SceneObject* BuildStartView(tb::Transform* parent);
