#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace tb {
class Camera;
class Material;
class SceneObject;
}  // namespace tb

namespace MirrorGlass {

class MirrorGlass;

// A fun-house ripple on a mirror camera's picture: the image is offset by a sine along one axis,
// as an image effect of the camera (the picture copied to its target through the material). The
// mirror tells it before each render how much of the glass that render covers, so the wave stays
// put on the glass while the rendered region shrinks:
//   horizontal: v += _Amplitude·sin(2π·_Frequency·(u − _Phase)),
//   vertical:   u += _Amplitude·sin(2π·_Frequency·(v − _Phase)).
// It works while enabled (a switch in the room turns the ripple on and off).
class MirrorCameraSinEffect : public tb::Component {
public:
    enum class Axis { Horizontal, Vertical };

    // Set in the scene.
    float _amplitude = 0.4f;
    float _frequency = 6.0f;
    float _phase = 0.0f;

    std::shared_ptr<tb::Material> _material;
    tb::Ref<tb::Camera> _mirrorCamera;
    tb::Ref<MirrorGlass> _mirrorGlass;
    // The values last written to the material.
    float amplitude = 0.0f;
    float frequency = 0.0f;
    float phase = 0.0f;

    Axis GetAxis() const { return axis_; }
    const char* ShaderName() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The mirror's pre-render listener: `shrink` is the rendered share of the glass's width and
    // height, `shift` how far the rendered region's centre lies from the glass's, in glass widths.
    void OnMirrorPreRender(tb::Camera& camera, tb::Vector2 shrink, tb::Vector2 shift);
    // The wave's material values for a render covering `shrink` and `shift` of the glass, along
    // this effect's axis; false when the covered share is zero.
    struct Wave {
        float amplitude = 0.0f;
        float frequency = 0.0f;
        float phase = 0.0f;
    };
    bool WaveFor(tb::Vector2 shrink, tb::Vector2 shift, Wave& wave) const;

    // The same effect, same values and enabled state, on another mirror camera's object (the
    // mirror's pooled copies of its camera).
    void CloneOnto(tb::SceneObject& object) const;

protected:
    explicit MirrorCameraSinEffect(Axis axis) : axis_(axis) {}

private:
    void Write(int id, float value, float& last);

    Axis axis_;
    int listener_ = 0;
    int effect_ = 0;
};

}  // namespace MirrorGlass
