#include "toys/TSoapSlasher/SwordController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/haptics/Haptics.h"
#include "platform/input/Input.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "toys/TSoapSlasher/SoapGenerator.h"
#include "toys/kit/ToyServices.h"

namespace TSoapSlasher {

namespace {

constexpr std::string_view kPrefix = "SoapPiece";

}  // namespace

void SwordController::Awake() {
    instance.Set(this);
}

void SwordController::OnDestroy() {
    instance.Clear(this);
}

void SwordController::Start() {
    if (!audioSource) audioSource = GetComponent<tb::AudioSource>();
    if (tb::AudioSource* source = audioSource.Get()) {
        // The scrape runs all the time; a cut turns it up for a few frames.
        source->SetLoop(true);
        source->SetVolume(0.0f);
        source->Play();
    }
}

void SwordController::Initialize(tb::Transform* bar, float /*top*/) {
    soap = bar;
    numLayer = bar ? bar->ChildCount() : 0;
    layerIndex = -1;
    highestZ = -1000.0f;
    intact.assign(static_cast<size_t>(numLayer), {});
    intactCount.assign(static_cast<size_t>(numLayer), 0);
    pieces_.assign(static_cast<size_t>(numLayer), {});
    for (int i = 0; i < numLayer; ++i) {
        tb::Transform* layer = bar->GetChild(i);
        const int count = layer->ChildCount();
        intact[static_cast<size_t>(i)].assign(static_cast<size_t>(count), true);
        intactCount[static_cast<size_t>(i)] = count;
        for (int j = 0; j < count; ++j) {
            tb::Transform* piece = layer->GetChild(j);
            piece->Owner().SetName(std::string(kPrefix) + " " + std::to_string(i) + " " + std::to_string(j));
            highestZ = std::max(highestZ, piece->Position().z);
            pieces_[static_cast<size_t>(i)].emplace_back(piece);
        }
    }
    NextLayer();
}

void SwordController::NextLayer() {
    ++layerIndex;
    waiting_ = false;
    if (layerIndex >= numLayer) {
        GenerateNew();
        return;
    }
    tb::Transform* bar = soap.Get();
    if (!bar) return;
    tb::Vector3 p = GetTransform().Position();
    p.y = bar->GetChild(layerIndex)->Position().y;
    GetTransform().SetPosition(p);
    hasLastStep_ = false;
}

void SwordController::GenerateNew() {
    SoapGenerator::instance.If([](SoapGenerator& generator) { generator.Generate(); });
}

float SwordController::ReleaseThreshold() const {
    // Past its reach the knife could never be pushed back far enough to let go of a deep bar.
    return std::min(highestZ + 0.1f, kReachFar);
}

void SwordController::Update() {
    // 1. The scrape sounds for the frames after a cut.
    if (audioCount > 0) {
        --audioCount;
        PlayAudio();
    } else {
        audioCount = 0;
        StopAudio();
    }
    FollowVolume();

    // 2. The pointer.
    if (tb::Input::PointerDown()) pressOverUi_ = tb::Input::IsPointerOverUI();
    if (tb::Input::PointerHeld() || tb::Input::PointerDown()) {
        if (!pressOverUi_) {
            const tb::Vector3 p = tb::Input::PointerPosition();
            PointerDown({p.x, p.y});
        }
    } else {
        PointerUp();
        pressOverUi_ = false;
    }

    // 3. Gravity follows the tilt.
    FollowTilt();

    if (waiting_ && GetTransform().Position().z >= ReleaseThreshold()) NextLayer();
    DropFallenPieces();
}

void SwordController::PointerDown(tb::Vector2 pos) {
    if (!activated) return;
    const tb::Camera* camera = tb::Camera::Main();
    if (!camera) return;
    bool grabbed = false;
    if (!pointerHeld) {
        tb::RaycastHit hit;
        grabbed = tb::Physics::Raycast(camera->ScreenPointToRay({pos.x, pos.y, 0.0f}), 30.0f, hit);
    }
    const tb::Vector3 p = camera->ScreenToWorldPoint({pos.x, pos.y, 3.0f});
    if (pointerHeld) {
        tb::Vector3 knife = GetTransform().Position();
        knife.x += p.x - lastHitPos.x;
        knife.z = std::clamp(knife.z + p.z - lastHitPos.z, kReachNear, kReachFar);
        GetTransform().SetPosition(knife);
    }
    if (grabbed) pointerHeld = true;
    lastHitPos = {p.x, 0.0f, p.z};
    knifeGoingDown = pos.y < lastPos.y;
    lastPos = pos;
}

void SwordController::PointerUp() {
    activated = true;
    pointerHeld = false;
}

void SwordController::PlayAudio() {
    volumeTarget_ = 1.0f;
}

void SwordController::StopAudio() {
    volumeTarget_ = 0.0f;
}

void SwordController::FollowVolume() {
    // A short glide instead of a step, which would click at every cut; the switch mutes the
    // source itself.
    tb::AudioSource* source = audioSource.Get();
    if (!source) return;
    const float dt = tb::Time::deltaTime();
    const float rate = volumeTarget_ > source->Volume() ? 40.0f : 12.0f;
    const float v = source->Volume() + (volumeTarget_ - source->Volume()) * std::min(1.0f, rate * dt);
    source->SetVolume(v < 0.002f && volumeTarget_ == 0.0f ? 0.0f : v);
}

tb::Vector3 SwordController::TiltGravity(tb::Vector3 a) {
    const tb::Vector3 g(a.x, a.z, a.y);
    // No reading to speak of (a sensor that sends zeros): straight down, never weightless.
    if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z) || g.Magnitude() < 1e-5f)
        return {0.0f, -kGravity, 0.0f};
    return g.Normalized() * kGravity;
}

void SwordController::FollowTilt() {
    const tb::Vector3 g = TiltGravity(tb::Input::Acceleration());
    fakeGravity = g;
    // Setting gravity wakes every body, so only a real change is passed on: resting blocks sleep.
    if ((tb::Physics::Gravity() - g).SqrMagnitude() > 1e-6f) tb::Physics::SetGravity(g);
}

void SwordController::FixedUpdate() {
    SweepCut();
}

void SwordController::SweepCut() {
    const tb::Vector3 now = GetTransform().Position();
    const tb::Vector3 from = hasLastStep_ ? lastStepPosition_ : now;
    lastStepPosition_ = now;
    hasLastStep_ = true;
    if (!knifeGoingDown || layerIndex < 0 || layerIndex >= numLayer) return;
    // Kinematic bodies never touch each other, so the blade's path since the last step is tested
    // against the layer's blocks: a fast stroke cannot pass between two steps without cutting.
    const tb::Vector3 scale = GetTransform().LossyScale();
    const tb::Vector3 half(bladeHalfSize.x * std::fabs(scale.x), bladeHalfSize.y * std::fabs(scale.y),
                           bladeHalfSize.z * std::fabs(scale.z));
    const tb::Vector3 lo = tb::Vector3::Min(from, now) - half, hi = tb::Vector3::Max(from, now) + half;
    const std::vector<tb::Ref<tb::Transform>>& layer = pieces_[static_cast<size_t>(layerIndex)];
    for (size_t j = 0; j < layer.size(); ++j) {
        if (!intact[static_cast<size_t>(layerIndex)][j]) continue;
        tb::Transform* piece = layer[j].Get();
        if (!piece) continue;
        const tb::Vector3 c = piece->Position();
        const tb::Vector3 e = piece->LossyScale() * 0.45f;
        const bool overlaps = c.x + std::fabs(e.x) > lo.x && c.x - std::fabs(e.x) < hi.x &&
                              c.y + std::fabs(e.y) > lo.y && c.y - std::fabs(e.y) < hi.y &&
                              c.z + std::fabs(e.z) > lo.z && c.z - std::fabs(e.z) < hi.z;
        if (overlaps) TryCut(*piece);
        if (layerIndex >= numLayer || pieces_.empty()) return;  // the last layer went: a new bar
    }
}

void SwordController::OnCollisionEnter(const tb::Collision& collision) {
    // Only loose blocks can touch the knife; any of them, old bars' included, is ignored there.
    if (tb::Transform* other = collision.transform.Get()) TryCut(*other);
}

bool SwordController::TryCut(tb::Transform& piece) {
    const std::string& name = piece.Owner().Name();
    if (name.size() <= 8 || name.rfind(kPrefix, 0) != 0 || !knifeGoingDown) return false;
    // Only this knife's own bar counts: a block of an earlier bar has the same names and indices.
    tb::Transform* layer = piece.Parent();
    tb::Transform* bar = soap.Get();
    if (!layer || !bar || layer->Parent() != bar) return false;
    if (layerIndex < 0 || layerIndex >= numLayer) return false;
    std::vector<tb::Ref<tb::Transform>>& pieces = pieces_[static_cast<size_t>(layerIndex)];
    const auto it = std::find_if(pieces.begin(), pieces.end(),
                                 [&piece](const tb::Ref<tb::Transform>& p) { return p.Get() == &piece; });
    if (it == pieces.end()) return false;
    const int index = static_cast<int>(it - pieces.begin());
    if (!intact[static_cast<size_t>(layerIndex)][static_cast<size_t>(index)]) return false;
    Release(piece, layerIndex, index);
    return true;
}

void SwordController::Release(tb::Transform& piece, int layer, int index) {
    if (auto* body = piece.Owner().GetComponent<tb::Rigidbody>()) {
        body->SetIsKinematic(false);
        const float r1 = tb::Random::Range(15.0f, 30.0f), r2 = tb::Random::Range(30.0f, 60.0f);
        // Outward from the bar's middle, in the world: a block on the right flies to the right,
        // one at the near side toward the player, whichever way the block is turned.
        const tb::Vector3 centre = soap ? soap->Position() : tb::Vector3::zero();
        const tb::Vector3 at = piece.Position() - centre;
        body->AddForce({r1 * (at.x >= 0.0f ? 1.0f : -1.0f), 0.0f, r2 * (at.z >= 0.0f ? 1.0f : -1.0f)},
                       tb::ForceMode::Force);
        body->AddTorque({tb::Random::Range(-40.0f, 40.0f), 0.0f, tb::Random::Range(-40.0f, 40.0f)},
                        tb::ForceMode::Force);
        body->SetMaxAngularVelocity(40.0f);
    }
    loose_.emplace_back(&piece);
    intact[static_cast<size_t>(layer)][static_cast<size_t>(index)] = false;
    // One buzz per cut: the blocks a stroke knocks loose together (two under the blade in one
    // step) buzz once, not once for each of the frames the scrape goes on for.
    const int64_t frame = tb::Time::frameCount();
    if (frame != lastBuzzFrame_) {
        lastBuzzFrame_ = frame;
        if (toykit::ToyServices::IsVibration()) tb::Haptics::Vibrate();
    }
    audioCount = kCutFrames;
    if (--intactCount[static_cast<size_t>(layer)] > 0) return;
    if (layer + 1 < numLayer) {
        waiting_ = true;
    } else {
        NextLayer();
    }
}

void SwordController::DropFallenPieces() {
    std::erase_if(loose_, [](const tb::Ref<tb::Transform>& p) {
        tb::Transform* piece = p.Get();
        if (!piece) return true;
        if (piece->Position().y >= kFloor) return false;
        tb::Destroy(&piece->Owner());
        return true;
    });
}

void SwordController::DumpFields(nlohmann::json& out) const {
    out["layerIndex"] = layerIndex;
    out["numLayer"] = numLayer;
    out["intactCount"] = intactCount;
    out["highestZ"] = highestZ;
    out["activated"] = activated;
    out["pointerHeld"] = pointerHeld;
    out["waiting"] = waiting_;
    out["loose"] = loose_.size();
}

}  // namespace TSoapSlasher
