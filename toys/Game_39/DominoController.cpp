#include "toys/Game_39/DominoController.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_39/Domino.h"
#include "toys/kit/ObjectPool.h"
#include "toys/kit/Weak.h"

namespace Game_39 {

using tb::Vector3;

namespace {

// A marble in play collides; one gliding home passes through everything.
void SetInPlay(tb::SceneObject& marble, bool inPlay) {
    for (tb::Collider* c : marble.GetComponentsInChildren<tb::Collider>(true)) c->SetEnabled(inPlay);
    if (tb::Rigidbody* body = marble.GetComponent<tb::Rigidbody>()) {
        body->SetIsKinematic(!inPlay);
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
    }
}

}  // namespace

void DominoController::Start() {
    if (!mainCamera) mainCamera = tb::Camera::Main();
    NumberDomino = static_cast<int>(_dominoList.size());
    // Every marble the table will ever use, made now: the toy holds as much after an hour of
    // drumming as after its first tap.
    if (toykit::ObjectPool* pool = poolBullet.Get(); pool && pool->prefab) {
        std::vector<tb::SceneObject*> made;
        for (int i = 0; i < kMostMarbles; ++i) {
            if (tb::SceneObject* m = pool->Get()) made.push_back(m);
        }
        for (tb::SceneObject* m : made) pool->Release(m);
    }
}

void DominoController::FixedUpdate() {
    ++step_;
}

void DominoController::Update() {
    press_.Update();
    UserInput();
}

void DominoController::UserInput() {
    const tb::Camera* camera = mainCamera.Get();
    if (!press_.Down() || !camera) return;
    const tb::Ray ray = camera->ScreenPointToRay(press_.Position());
    Fire(ray.direction);
}

void DominoController::Fire(Vector3 direction) {
    const toykit::ObjectPool* pool = poolBullet.Get();
    if (pool && pool->IdleCount() == 0 && static_cast<int>(pool->Count()) >= kMostMarbles &&
        !flights_.empty()) {
        // Every marble is out: the one longest in flight is called back to fire again.
        const Flight oldest = flights_.front();
        flights_.pop_front();
        StopRoutine(oldest.routine);
        AddPool(oldest.marble.Get());
    }
    tb::SceneObject* marble = GetPool();
    if (!marble) return;
    if (tb::Rigidbody* body = marble->GetComponent<tb::Rigidbody>())
        body->AddForce(direction.Normalized() * speed);
    flights_.push_back(
        {tb::Ref<tb::SceneObject>(marble), StartRoutine(CallStopObj(tb::Ref<tb::SceneObject>(marble)))});
}

tb::SceneObject* DominoController::GetPool() {
    toykit::ObjectPool* pool = poolBullet.Get();
    const tb::Camera* camera = mainCamera.Get();
    if (!pool || !camera) {
        if (!missingLogged_) tb::LogError("Game_39: no marble pool or camera; taps fire nothing");
        missingLogged_ = true;
        return nullptr;
    }
    tb::SceneObject* marble = pool->Get(camera->GetTransform().Position(), tb::Quaternion::identity());
    // A pool without its template logs that itself; the table still stands, the taps fire nothing.
    if (!marble) return nullptr;
    marble->GetTransform().SetLocalScale(Vector3::one());
    // A reused marble starts at rest and solid, whatever its last flight left it.
    SetInPlay(*marble, true);
    return marble;
}

void DominoController::AddPool(tb::SceneObject* obj) {
    std::erase_if(flights_, [obj](const Flight& f) { return !f.marble || f.marble.Get() == obj; });
    if (toykit::ObjectPool* pool = poolBullet.Get()) pool->Release(obj);
}

tb::Routine DominoController::CallStopObj(tb::Ref<tb::SceneObject> objInteractive) {
    co_await tb::Seconds(kFlightSeconds);
    tb::SceneObject* marble = objInteractive.Get();
    if (!marble) co_return;
    // On its way home the marble goes through the dominoes: it must not knock any down.
    SetInPlay(*marble, false);
    tb::Transform& t = marble->GetTransform();
    tb::Tweens::Scale(t, Vector3::one() * 0.4f, kGlideSeconds);
    tb::Tweens::Move(t, Vector3::zero(), kGlideSeconds)
        .OnComplete(toykit::Weak(this, [objInteractive](DominoController& c) {
            if (tb::SceneObject* m = objInteractive.Get()) c.AddPool(m);
        }));
}

void DominoController::CountDomino() {
    ++counts_;
    --NumberDomino;
    if (NumberDomino <= 0) OnReset();
}

void DominoController::OnReset() {
    for (const tb::Ref<Domino>& domino : _dominoList) {
        if (Domino* d = domino.Get()) d->OnReset();
    }
    NumberDomino = static_cast<int>(_dominoList.size());
    lastRunCounts = counts_;
    counts_ = 0;
    ++resets;
    resetStep_ = step_;
}

void DominoController::DumpFields(nlohmann::json& out) const {
    out["NumberDomino"] = NumberDomino;
    out["lastRunCounts"] = lastRunCounts;
    out["resets"] = resets;
}

}  // namespace Game_39
