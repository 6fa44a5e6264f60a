#pragma once

#include <string>

namespace tb {
class Scene;
class SceneObject;
class Transform;
}  // namespace tb

namespace Game_57 {

// The layer the pointer ray checks: the bubbles'.
constexpr int kBubbleLayer = 8;

struct ShapesOptions {
    // The shape on show at the start: "Star", "Heart", "Dinosaur" or "Octopus".
    std::string first = "Star";
    bool ui = true;
};

// The pop-it shapes: a star of mesh bubbles, a heart that is one body whose domes are regions of
// it, a dinosaur of animator bubbles and an octopus, in pastel silicone; the shape buttons and the
// colour button on a tray, and the swatches. Shapes are named as above, their bubbles
// "<shape>/Bubbles/Bubble_<k>" in rows from the top; the buttons are
// "ToyCanvas/Shapes/Shape_<name>" and "ToyCanvas/Shapes/ButtonColors".
void BuildScene(tb::Scene& scene);
void BuildShapes(const ShapesOptions& options);

// Makes the shape `name` under `parent` as its template does (null for an unknown name).
tb::SceneObject* MakeShape(const std::string& name, tb::Transform* parent);

}  // namespace Game_57
