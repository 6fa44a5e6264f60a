/*
 * Keeps a sine ripple fixed to the glass while the mirror camera renders only part of it. While
 * enabled, the effect sits on its camera as an image effect and listens to its mirror, which
 * reports the rendered region just before each render. The listener converts the wave from glass
 * units into units of that region and writes it to the material. Pooled cameras get their own copy
 * of the effect, with its own material.
 */
#include "toys/MirrorGlass/MirrorCameraSinEffect.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "toys/MirrorGlass/MirrorCameraHorizontalSinEffect.h"
#include "toys/MirrorGlass/MirrorCameraVerticalSinEffect.h"
#include "toys/MirrorGlass/MirrorGlass.h"
#include "toys/kit/Weak.h"

namespace MirrorGlass {

namespace {

int AmplitudeId() {
    static const int id = tb::Shader::PropertyToID("_Amplitude");
    return id;
}
int FrequencyId() {
    static const int id = tb::Shader::PropertyToID("_Frequency");
    return id;
}
int PhaseId() {
    static const int id = tb::Shader::PropertyToID("_Phase");
    return id;
}

}  // namespace

const char* MirrorCameraSinEffect::ShaderName() const {
    return axis_ == Axis::Horizontal ? "Custom/SinEffectHorizontal" : "Custom/SinEffectVertical";
}

// The camera is on this object, the mirror somewhere under the same parent. The last-written
// values start from what the material holds, so Write's comparison is right from the first call.
void MirrorCameraSinEffect::Awake() {
    _mirrorCamera = GetComponent<tb::Camera>();
    if (tb::Transform* parent = GetTransform().Parent())
        _mirrorGlass = parent->GetComponentInChildren<MirrorGlass>();
    _material = tb::Material::Create(ShaderName());
    amplitude = _material->GetFloat("_Amplitude");
    frequency = _material->GetFloat("_Frequency");
    phase = _material->GetFloat("_Phase");
}

void MirrorCameraSinEffect::OnEnable() {
    if (MirrorGlass* mirror = _mirrorGlass.Get()) {
        listener_ = mirror->AddMirrorGlassPreRenderEvent(
            toykit::Weak(this, &MirrorCameraSinEffect::OnMirrorPreRender));
    }
    if (tb::Camera* camera = _mirrorCamera.Get()) effect_ = camera->AddImageEffect(_material);
}

void MirrorCameraSinEffect::OnDisable() {
    if (MirrorGlass* mirror = _mirrorGlass.Get()) mirror->RemoveMirrorGlassPreRenderEvent(listener_);
    if (tb::Camera* camera = _mirrorCamera.Get()) camera->RemoveImageEffect(effect_);
    listener_ = effect_ = 0;
}

// Skips the material when the value is unchanged; `last` has to be the field that belongs to `id`.
void MirrorCameraSinEffect::Write(int id, float value, float& last) {
    if (value == last) return;
    last = value;
    _material->SetFloat(id, value);
}

void MirrorCameraSinEffect::OnMirrorPreRender(tb::Camera& camera, tb::Vector2 s, tb::Vector2 q) {
    // The effects of all the mirror's cameras listen to the same mirror, so each answers only for
    // its own camera.
    if (&camera != _mirrorCamera.Get() || !_material) return;
    // Along the wave's axis the rendered region is `along` of the glass, across it `across`.
    const bool horizontal = axis_ == Axis::Horizontal;
    const float along = horizontal ? s.x : s.y, across = horizontal ? s.y : s.x;
    const float offset = horizontal ? q.x : q.y;
    if (across == 0.0f) return;
    // The picture is stretched by 1 / across on the glass, so dividing keeps the ripple's height
    // constant there: 0.4 gives 0.04 for the whole glass and 0.08 when half is rendered.
    Write(AmplitudeId(), _amplitude * 0.1f / across, amplitude);
    if (along == 0.0f) return;
    Write(FrequencyId(), along * _frequency, frequency);
    // `offset - along * 0.5 + 0.5` is where the region starts on the glass, from 0 to 1. With
    // along 0.5, offset 0.25, frequency 6 and phase 0 it starts at 0.5, so the frequency becomes 3
    // and the phase -1; the region's edge then has the same angle, 6π, as the glass's middle had.
    Write(PhaseId(), (_phase - (offset - along * 0.5f + 0.5f)) / along, phase);
}

// Uses the listener's formulas without touching the material, so a change to one belongs in the
// other too. On false, `wave` is left as it was.
bool MirrorCameraSinEffect::WaveFor(tb::Vector2 s, tb::Vector2 q, Wave& wave) const {
    const bool horizontal = axis_ == Axis::Horizontal;
    const float along = horizontal ? s.x : s.y, across = horizontal ? s.y : s.x;
    const float offset = horizontal ? q.x : q.y;
    if (across == 0.0f || along == 0.0f) return false;
    wave.amplitude = _amplitude * 0.1f / across;
    wave.frequency = along * _frequency;
    wave.phase = (_phase - (offset - along * 0.5f + 0.5f)) / along;
    return true;
}

// The copy finds its camera and mirror by itself, so `object` needs its camera first and a place
// under the same parent as the original.
void MirrorCameraSinEffect::CloneOnto(tb::SceneObject& object) const {
    MirrorCameraSinEffect* copy = nullptr;
    if (axis_ == Axis::Horizontal) {
        copy = object.AddComponent<MirrorCameraHorizontalSinEffect>();
    } else {
        copy = object.AddComponent<MirrorCameraVerticalSinEffect>();
    }
    copy->_amplitude = _amplitude;
    copy->_frequency = _frequency;
    copy->_phase = _phase;
    copy->SetEnabled(Enabled());
}

}  // namespace MirrorGlass
