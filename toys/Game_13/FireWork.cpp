/*
 * Runs the sky's presses: the sparkler follows the finger, and the release sets off a firework.
 * Update reads the press once a frame and hands its position to MoveMini or Burst. Scene
 * references are tested where they are used, so when one is unset its own effect is skipped and
 * the others go on; Start only logs the gap.
 */
#include "toys/Game_13/FireWork.h"

#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "toys/kit/ToyFeedback.h"

namespace Game_13 {

void FireWork::Start() {
    if (tb::Transform* mini = _tran_MiniFirework.Get())
        parMini = mini->GetComponentInChildren<tb::ParticleSystem>();
    if (!_mainCamera) tb::LogError("Game_13: the fireworks have no camera; the sky takes no presses");
    if (!_tran_MiniFirework) tb::LogError("Game_13: the fireworks have no sparkler to follow the finger");
    if (_tran_Firework.empty())
        tb::LogError("Game_13: the fireworks have no kinds to burst; releases only bang");
    if (!_audio) tb::LogError("Game_13: the fireworks have no bang");
}

void FireWork::Update() {
    press_.Update();
    const tb::Vector3 pointer = press_.Position();
    if (press_.Down()) {
        // Moved before Play, so the sparks start under the finger and not where the last press
        // ended.
        MoveMini(pointer);
        if (tb::ParticleSystem* sparks = parMini.Get()) sparks->Play();
    } else if (press_.Held()) {
        MoveMini(pointer);
    }
    // Kept out of the chain above, so a press that lands and lifts within one frame can still
    // burst.
    if (press_.Up()) Burst(pointer);
}

void FireWork::MoveMini(tb::Vector3 pointer) {
    const tb::Camera* camera = _mainCamera.Get();
    tb::Transform* mini = _tran_MiniFirework.Get();
    if (!camera || !mini) return;
    const tb::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
    mini->SetPosition({world.x, world.y, mini->Position().z});
}

void FireWork::Burst(tb::Vector3 pointer) {
    if (const tb::Camera* camera = _mainCamera.Get(); camera && !_tran_Firework.empty()) {
        const tb::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
        const int kinds = static_cast<int>(_tran_Firework.size());
        // The draw is used directly as an index, so this relies on Range leaving out its upper
        // bound.
        const tb::Prefab& kind = _tran_Firework[static_cast<size_t>(tb::Random::Range(0, kinds))];
        // An empty kind or a failed copy costs only the burst; the sparkler still stops and the
        // bang still plays.
        if (tb::SceneObject* copy = kind ? kind.Instantiate() : nullptr) {
            tb::Transform& t = copy->GetTransform();
            // Only x and y come from the finger. The copy keeps the depth its template gave it,
            // kBurstDepth for the kinds in FireworkKinds.
            t.SetPosition({world.x, world.y, t.Position().z});
            tb::Destroy(copy, kBurstSeconds);
        }
    }
    if (tb::ParticleSystem* sparks = parMini.Get()) sparks->Stop();
    if (tb::AudioSource* bang = _audio.Get()) toykit::ToyFeedback::PlayOneShot(bang, bang->Clip());
    toykit::ToyFeedback::HapticTap();
}

void FireWork::DumpFields(nlohmann::json& out) const {
    out["kinds"] = _tran_Firework.size();
}

}  // namespace Game_13
