#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace tb {
class Camera;
}

namespace toykit {

// The set most toys stand in: a fixed perspective camera tagged as the main one, a warm key
// light with a soft hemisphere ambient, and a backdrop far behind that fades from `top` to `bottom`.
struct ToyStageOptions {
    tb::Vector3 cameraPosition{0.0f, 0.9f, -12.0f};
    tb::Vector3 lookAt{0.0f, 0.45f, 0.0f};
    // Vertical, at the design aspect; narrower screens widen it to keep the toy's sides.
    float fieldOfView = 38.0f;
    // Above 0, an orthographic camera showing this half height instead (a toy whose pieces follow
    // the finger in a plane: only a flat view keeps them under it at every depth).
    float orthographicSize = 0.0f;
    tb::Color top{1.00f, 0.93f, 0.88f};
    tb::Color bottom{0.97f, 0.80f, 0.80f};
    tb::Vector3 lightEuler{32.0f, 28.0f, 0.0f};
    float backdropDistance = 14.0f;  // behind the look-at point
    // Above 0, the light casts shadows this dark.
    float shadowStrength = 0.0f;
};

tb::Camera* BuildToyStage(const ToyStageOptions& options = {});

// A table seen straight from above through an orthographic camera (screen up is world +Z), for
// toys whose pointer maths works at screen depth 0, which a perspective camera collapses into its
// eye. The toy lays its own table under it; the background is only seen off the table.
struct TopDownStageOptions {
    tb::Vector3 lookAt{0.0f, 0.0f, 0.0f};
    float height = 10.0f;  // of the camera above lookAt
    // Half the view's height in world units at the design aspect; narrower screens see more of
    // the table above and below, never less of its width.
    float orthographicSize = 5.0f;
    tb::Color background{0.20f, 0.18f, 0.22f};
    tb::Vector3 lightEuler{62.0f, 24.0f, 0.0f};
    // Above 0, the light casts shadows this dark onto the table.
    float shadowStrength = 0.0f;
};

tb::Camera* BuildTopDownStage(const TopDownStageOptions& options = {});

// The portrait shape toys are composed for (540 x 960), and the narrowest phone shape the stage's
// backdrop still covers (about 9:22).
inline constexpr float kToyDesignAspect = 9.0f / 16.0f;
inline constexpr float kToyNarrowestAspect = 0.4f;

}  // namespace toykit
