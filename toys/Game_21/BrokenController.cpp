/*
 * Runs the crushing room in rounds. Spawn fills the points and counts the props, Update turns a
 * tap into a "Crushing" message, and lowering the count to zero through SetNumber_Total schedules
 * the next Spawn. isPlay is true only while a round has props left, and it gates both taps and the
 * respawn.
 */
#include "toys/Game_21/BrokenController.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace Game_21 {

void BrokenController::SetNumber_Total(int value) {
    number_Total = value;
    if (number_Total > 0 || !isPlay) return;
    // Cleared before the delay starts, so another write of zero or less returns above and can't
    // queue a second Spawn.
    isPlay = false;
    CallLater("spawn", kRespawnSeconds, toykit::Weak(this, &BrokenController::Spawn));
}

void BrokenController::Start() {
    Instance.Set(this);
    Spawn();
}

void BrokenController::OnDestroy() {
    Instance.Clear(this);
}

void BrokenController::Spawn() {
    if (_objCreates.empty()) {
        tb::LogError("Game_21: the crushing room has no props to place");
        return;
    }
    int placed = 0;
    for (const tb::Ref<tb::Transform>& point : _transPoint) {
        const tb::Transform* t = point.Get();
        if (!t) continue;
        const tb::Prefab& prefab =
            _objCreates[static_cast<size_t>(tb::Random::Range(0, static_cast<int>(_objCreates.size())))];
        if (!prefab) {
            tb::LogOnce("Game_21.EmptyProp", tb::LogLevel::Error,
                        "Game_21: a prop template of the crushing room is empty");
            continue;
        }
        if (prefab.Instantiate(t->Position(), tb::Quaternion::identity())) ++placed;
    }
    // Only props really placed are counted: six points with one missing give 5. Counting the
    // points instead would leave the total above zero and the round would never end. Writing the
    // field directly keeps a count of zero from scheduling a respawn.
    number_Total = placed;
    isPlay = placed > 0;
}

void BrokenController::Update() {
    if (!isPlay || !tb::Input::PointerDown() || tb::Input::IsPointerOverUI()) return;
    tb::RaycastHit hit;
    if (!toykit::PointerPick::UnderPointer(_mainCamera.Get(), _rangeCheck, _layerCheck, hit)) return;
    // Comes before the tag test so that bench and brick are felt too.
    toykit::ToyFeedback::HapticTap();
    tb::Transform* t = hit.transform.Get();
    if (!t || !t->Owner().CompareTag("Pickup")) return;
    t->Root()->Owner().SendMessage("Crushing", {}, tb::SendMessageOptions::DontRequireReceiver);
}

void BrokenController::PlayCrunch(const std::shared_ptr<tb::AudioClip>& clip, float volume) {
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), clip, volume);
}

void BrokenController::Scatter(tb::Vector3 at, tb::Color color, int count) {
    tb::ParticleSystem* system = debris.Get();
    if (!system) return;
    tb::ParticleSystem::EmitParams params;
    params.position = at;
    params.color = color;
    system->Emit(params, count);
}

void BrokenController::DumpFields(nlohmann::json& out) const {
    out["number_Total"] = number_Total;
    out["isPlay"] = isPlay;
}

}  // namespace Game_21
