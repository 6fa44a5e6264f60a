#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Color.h"

namespace tb {

// The scene's directional light: it shines along its object's forward (+Z) axis. The renderer uses
// the first enabled light; without one, objects get only the ambient light.
class Light : public Component {
public:
    ~Light() override;

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }

    // Soft shadows from this light onto lit surfaces (the renderer fits one shadow map around the
    // casters a camera sees). strength 0 is no darkening, 1 leaves only ambient light in shadow.
    bool Shadows() const { return shadows_; }
    void SetShadows(bool on) { shadows_ = on; }
    float ShadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float s) { shadowStrength_ = s; }

    static Light* Main();

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    Color color_ = Color(1.0f, 0.96f, 0.89f);
    float intensity_ = 1.0f;
    bool shadows_ = false;
    float shadowStrength_ = 0.8f;
    bool listed_ = false;
};

}  // namespace tb
