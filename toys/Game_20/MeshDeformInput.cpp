/*
 * Turns held fingers into pushes on the slime and keeps the sound loop in step with them. While
 * the pointer is held off the UI, each frame casts a ray per finger, pushes the slab it hits, and
 * then decides once for all fingers whether the loop plays.
 */
#include "toys/Game_20/MeshDeformInput.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "toys/Game_20/DeformerMesh.h"
#include "toys/kit/PointerPick.h"

namespace Game_20 {

void MeshDeformInput::Update() {
    if (tb::Input::PointerHeld() && !tb::Input::IsPointerOverUI()) HandleFingers();
    // Runs after the fingers are handled, so a release in the same frame has the last word and the
    // loop ends up paused.
    if (tb::Input::PointerUp()) {
        tb::AudioSource* loop = _audio.Get();
        if (loop && loop->IsPlaying()) loop->Pause();
    }
}

void MeshDeformInput::HandleFingers() {
    const tb::Camera* camera = tb::Camera::Main();
    bool pressing = false;
    bool missed = false;
    for (const tb::Touch& touch : fingers_.Read()) {
        if (fingers_.IsOverUi(touch)) continue;
        tb::RaycastHit hit;
        if (!toykit::PointerPick::At(camera, {touch.position.x, touch.position.y, 0.0f}, tb::Mathf::Infinity,
                                     tb::Physics::DefaultRaycastLayers, hit)) {
            missed = true;
            continue;
        }
        if (DeformerMesh* slab = toykit::PointerPick::Component<DeformerMesh>(hit)) {
            // The force point is moved off the surface along its normal, so for a positive offset
            // the vertices below are pushed inwards.
            slab->AddDeformingForce(hit.point + hit.normal * forceOffset, force);
            pressing = true;
        }
    }
    // As a whole, so one finger beside the slab does not pause the loop another finger keeps.
    tb::AudioSource* loop = _audio.Get();
    // The pushes are already done, so without a source only the sound is skipped.
    if (!loop) return;
    if (pressing) {
        if (!loop->IsPlaying()) loop->Play();
    } else if (missed && loop->IsPlaying()) {
        loop->Pause();
    }
}

void MeshDeformInput::ChangeTexture(const std::shared_ptr<tb::Texture2D>& texture2D) {
    // With either one null, the current texture stays.
    if (maSlime && texture2D) maSlime->SetMainTexture(texture2D);
}

void MeshDeformInput::DumpFields(nlohmann::json& out) const {
    const tb::AudioSource* loop = _audio.Get();
    out["loopPlaying"] = loop && loop->IsPlaying();
    const auto texture = maSlime ? maSlime->GetTexture("_MainTex") : nullptr;
    out["texture"] = texture ? texture->Name() : "";
}

}  // namespace Game_20
