/*
 * Runs the boards one after another. Start deals random pairs, recording both objects in
 * spawnedObjects and the plug in GameMoveScene as well. When a board is over, GameOver starts a
 * routine that disables the spawned colliders, changes sides, pans the camera and moves what
 * GameMoveScene holds, then calls ResetGame, which destroys the spawned objects and deals again.
 * The camera's goal and the new plugs' places both come from SideOffset(), so `right` has to flip
 * before either is worked out.
 */
#include "toys/Plug/GameController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Str.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "toys/Plug/CableComponent.h"
#include "toys/kit/ToyFeedback.h"

namespace Plug {

void GameController::Awake() {
    if (GameController* other = instance_.Get(); other && other != this) {
        tb::LogWarning("Plug: a second GameController in the scene removes itself");
        // Start checks this flag, so a duplicate that still reaches Start deals no board of its
        // own.
        duplicate_ = true;
        tb::Destroy(this);
        return;
    }
    instance_.Set(this);
}

void GameController::Start() {
    if (duplicate_) return;
    audioSource = GetComponent<tb::AudioSource>();
    if (audioPlugIn.empty() || audioPlugOut.empty())
        tb::LogError("Plug: the plug-in or plug-out sounds are missing; those plugs stay silent");
    setTextPoint();
    InstantiateRandomSockets();
}

void GameController::OnDestroy() {
    instance_.Clear(this);
}

void GameController::setTextPoint() {
    if (tb::Text* text = PointTxT.Get()) text->SetText(std::to_string(point));
}

void GameController::PlayRandomAudioPlugIn() {
    toykit::ToyFeedback::PlayRandomOneShot(audioSource.Get(), audioPlugIn);
    toykit::ToyFeedback::HapticTap();
}

void GameController::PlayRandomAudioPlugOut() {
    toykit::ToyFeedback::PlayRandomOneShot(audioSource.Get(), audioPlugOut);
}

void GameController::InstantiateRandomSockets() {
    // Socket and plug slots are coupled by index, so a surplus in the longer list goes unused.
    const size_t slots = std::min(spawnSocket.size(), spawnPlug.size());
    std::vector<size_t> free;
    for (size_t a = 0; a < slots; ++a) free.push_back(a);
    // The count asked for is capped by what can be dealt, and the board counts what was dealt,
    // so a board short of slots or templates still ends.
    const int asked = tb::Random::Range(kMinPairs, kMaxPairs + 1);
    const size_t pairs =
        std::min({static_cast<size_t>(asked), slots, SocketTemplates.size(), PlugTemplates.size()});
    if (pairs < static_cast<size_t>(asked)) {
        tb::LogOnce(
            "Plug.shortBoard", tb::LogLevel::Warning,
            tb::Str("Plug: ", asked, " pairs asked for, ", pairs, " slots and templates to deal them"));
    }
    ++boards_;
    pointReq = 0;
    for (size_t i = 0; i < pairs && !free.empty(); ++i) {
        const tb::Prefab& socketTemplate = SocketTemplates[i];
        const tb::Prefab& plugTemplate = PlugTemplates[i];
        if (!socketTemplate || !plugTemplate) {
            tb::LogError("Plug: pair ", i, " has no socket or plug template; it is left out");
            continue;
        }
        // Pair i always uses template i; only its slot is random. Erasing the drawn entry keeps
        // slots distinct: from {0,1,2,3,4} a draw of k = 2 gives slot 2, and a second k = 2 then
        // gives slot 3.
        const size_t k = static_cast<size_t>(tb::Random::Range(0, static_cast<int>(free.size())));
        const size_t a = free[k];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(k));
        tb::Transform* socketSlot = spawnSocket[a].Get();
        tb::Transform* plugSlot = spawnPlug[a].Get();
        if (!socketSlot || !plugSlot) {
            tb::LogError("Plug: spawn slot ", a, " is gone; pair ", i, " is left out");
            continue;
        }
        tb::SceneObject* socket = socketTemplate.Instantiate(socketSlot->Parent());
        tb::SceneObject* plug = plugTemplate.Instantiate(nullptr);
        if (!socket || !plug) {
            if (socket) tb::Destroy(socket);
            if (plug) tb::Destroy(plug);
            continue;
        }
        socket->GetTransform().SetPosition(socketSlot->Position());
        // Plug slots are laid out for the left side, so the right side adds 22 to x. The socket
        // needs no offset, as its slot is read where it stands now.
        const tb::Vector3 seat = plugSlot->Position() + tb::Vector3(SideOffset(), 0.0f, 0.0f);
        if (CableComponent* cable = plug->GetComponent<CableComponent>()) {
            // MoveBy takes the outlet and the cable's particles along, which setting the
            // transform's position would leave behind.
            cable->MoveBy(seat - plug->GetTransform().Position());
        } else {
            plug->GetTransform().SetPosition(seat);
        }
        spawnedObjects.emplace_back(socket);
        spawnedObjects.emplace_back(plug);
        // The socket is not listed for the sweep: it hangs under its slot's parent and goes where
        // that goes.
        GameMoveScene.emplace_back(plug);
        ++pointReq;
    }
    if (pointReq == 0) tb::LogError("Plug: no pair could be dealt; the board is empty");
}

void GameController::ResetGame() {
    // Only the board's own count restarts; the shown score in `point` carries over.
    pointCurrent = 0;
    for (const tb::Ref<tb::SceneObject>& o : spawnedObjects) {
        tb::SceneObject* object = o.Get();
        if (!object) continue;
        std::erase_if(GameMoveScene,
                      [object](const tb::Ref<tb::SceneObject>& m) { return m.Get() == object; });
        tb::Destroy(object);
    }
    spawnedObjects.clear();
    // Entries whose objects went some other way are dropped too.
    std::erase_if(GameMoveScene, [](const tb::Ref<tb::SceneObject>& m) { return !m; });
    InstantiateRandomSockets();
}

void GameController::GameOver() {
    // A second routine would flip `right` back and sweep the board twice, so calls are ignored
    // until the running one has finished both pauses.
    if (ending_) return;
    ending_ = true;
    StartRoutine(GameOverCrt());
}

tb::Routine GameController::GameOverCrt() {
    for (const tb::Ref<tb::SceneObject>& o : spawnedObjects) {
        if (tb::SceneObject* object = o.Get()) {
            if (tb::Collider* c = object->GetComponent<tb::Collider>()) c->SetEnabled(false);
        }
    }
    co_await tb::Seconds(kEndPause);
    // From the left, `right` becomes true, dx is +22 and the camera heads for x = 22. The next
    // time dx is -22 and the camera returns to 0.
    right = !right;
    const float dx = right ? kSideOffset : -kSideOffset;
    if (tb::Camera* camera = tb::Camera::Main())
        tb::Tweens::MoveX(camera->GetTransform(), SideOffset(), kPanSeconds);
    for (const tb::Ref<tb::SceneObject>& o : GameMoveScene) {
        tb::SceneObject* object = o.Get();
        if (!object) continue;
        if (CableComponent* cable = object->GetComponent<CableComponent>()) {
            cable->MoveBy({dx, 0.0f, 0.0f});
        } else {
            tb::Transform& t = object->GetTransform();
            t.SetPosition(t.Position() + tb::Vector3(dx, 0.0f, 0.0f));
        }
    }
    // This pause is shorter than the pan (0.75 s against 2 s), so the new board is dealt while the
    // camera is still on its way.
    co_await tb::Seconds(kEndPause);
    ending_ = false;
    ResetGame();
}

void GameController::DumpFields(nlohmann::json& out) const {
    out["point"] = point;
    out["pointReq"] = pointReq;
    out["pointCurrent"] = pointCurrent;
    out["right"] = right;
}

}  // namespace Plug
