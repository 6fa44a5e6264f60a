#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Templates.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class AudioClip;
class AudioSource;
class SceneObject;
class Text;
class Transform;
}  // namespace tb

namespace Plug {

class CableComponent;

// The board: it deals a random set of socket and plug pairs into the strip's slots, counts plugs
// in, plays the plug sounds, and once every plug of the board is in sweeps it aside, pans the
// camera to the other side and deals a new one there.
class GameController : public tb::Component {
public:
    static constexpr float kSideOffset = 22.0f;
    static constexpr float kEndPause = 0.75f;
    static constexpr float kPanSeconds = 2.0f;
    static constexpr int kMinPairs = 2;
    static constexpr int kMaxPairs = 5;

    // The scene's controller; a second one destroys itself.
    static GameController* Instance() { return instance_.Get(); }

    // Set in the scene.
    std::vector<std::shared_ptr<tb::AudioClip>> audioPlugIn;
    std::vector<std::shared_ptr<tb::AudioClip>> audioPlugOut;
    std::vector<tb::Ref<tb::SceneObject>> GameMoveScene;
    std::vector<tb::Prefab> SocketTemplates;
    std::vector<tb::Prefab> PlugTemplates;
    std::vector<tb::Ref<tb::Transform>> spawnSocket;
    std::vector<tb::Ref<tb::Transform>> spawnPlug;
    tb::Ref<tb::Text> PointTxT;

    tb::Ref<tb::AudioSource> audioSource;
    tb::Ref<CableComponent> plugCurrent;
    std::vector<tb::Ref<tb::SceneObject>> spawnedObjects;
    int point = 0;
    int pointReq = 0;
    int pointCurrent = 0;
    bool right = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void setTextPoint();
    void PlayRandomAudioPlugIn();
    void PlayRandomAudioPlugOut();
    void InstantiateRandomSockets();
    void ResetGame();
    void GameOver();
    tb::Routine GameOverCrt();

    // The x offset of the side the board is on now.
    float SideOffset() const { return right ? kSideOffset : 0.0f; }
    bool EndingBoard() const { return ending_; }
    // Boards dealt since the scene began, this one included.
    int Boards() const { return boards_; }

    void DumpFields(nlohmann::json& out) const override;

private:
    inline static toykit::ClassInstance<GameController> instance_;
    bool duplicate_ = false;
    bool ending_ = false;
    int boards_ = 0;
};

}  // namespace Plug
