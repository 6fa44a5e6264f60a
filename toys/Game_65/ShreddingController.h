#pragma once

#include <memory>
#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Templates.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class SceneObject;
class Transform;
}  // namespace tb

namespace Game_65 {

// The shredder: the player touches the object on the shelf, it jumps above the mouth and follows
// the finger across it, tumbling; let go, it drops. One that falls into the mouth meets a blade
// and shatters (ShredObject), and 5 s later the shredder is cleared and a new object placed.
//
// The drag and the tumble are set for 60 frames a second and scaled by the frame's length, so a
// stroke moves the object as far, and turns it as much, at any frame rate. An object dropped
// outside the mouth hops back to its shelf once it has settled (or after a few seconds), pickable
// again, so the toy can always go on.
class ShreddingController : public SingletonComponent<ShreddingController> {
public:
    // Set in the scene.
    tb::Ref<tb::AudioSource> _audioSource;
    tb::Ref<tb::Camera> _mainCamera;
    float _rangeCheck = 40.0f;
    int _layerCheck = 0;
    tb::Prefab _parentTrans;
    float speedMove = 0.01f;
    tb::Ref<tb::Transform> pointStart;
    tb::Ref<tb::Transform> pointDragDefault;
    tb::Ref<tb::Transform> pointBotLeft;
    tb::Ref<tb::Transform> pointTopRight;
    std::vector<tb::Prefab> shreddingObjs;
    // The layer objects are picked on (their layer until they are dropped).
    int pickLayer = 8;

    tb::Ref<tb::Transform> _currentShred;
    bool isDrag = false;
    tb::Vector3 mousePosition;
    tb::Vector3 rotationVector;
    tb::Ref<tb::SceneObject> _currentParent;
    bool IsReset = false;

    void UserInput();
    void PlaySoundEffect(const std::shared_ptr<tb::AudioClip>& clip);
    void OnReset();
    tb::Routine ResetAfterTime(float time, tb::Ref<tb::SceneObject> parent);
    void Spawn();

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

    // The frame the drag and tumble are tuned for.
    static constexpr float kReferenceFrame = 1.0f / 60.0f;
    static constexpr float kResetSeconds = 5.0f;
    // A dropped object that missed the mouth goes back once it has rested this long, or after the
    // second figure whatever it does.
    static constexpr float kSettleSeconds = 0.6f;
    static constexpr float kGiveUpSeconds = 4.0f;

private:
    void WatchDropped();
    void ReturnToShelf(tb::SceneObject& object);

    tb::Ref<tb::SceneObject> dropped_;
    float droppedAt_ = 0.0f;
    float restingSince_ = -1.0f;
    tb::Quaternion shelfRotation_;
    bool pressOnUi_ = false;
};

}  // namespace Game_65
