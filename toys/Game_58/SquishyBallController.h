#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioSource;
class Camera;
class Image;
class Material;
class MeshFilter;
class Texture2D;
class Transform;
}  // namespace tb

namespace Game_82 {
class SquishyDeformer;
}

namespace Game_58 {

// The stress ball: a soft skin in a net, with beads in the net's cells. Pressing the ball dents
// the skin (the squishy spring mesh) and raises "OnStressOut" every frame; while the finger is
// down the beads away from it swell out through the net and those near it stay flat, and every
// bead rides on the deforming skin. The squish loop plays while the finger moves over the ball
// (or the ball spins) and pauses while it rests. A button spins the ball slowly about a random
// axis; the skin buttons reskin ball and beads. Lives on the ball, whose first child is the skin.
class SquishyBallController : public tb::Component {
public:
    static constexpr float kMovePixels = 10.0f;
    static constexpr float kResetSeconds = 0.15f;
    static constexpr float kForceOffset = 0.1f;

    // Set in the scene.
    float _rangeCheck = 30.0f;
    int _layerCheck = 0;
    tb::Ref<tb::Camera> mainCamera;
    tb::Ref<tb::AudioSource> audioSource;
    tb::Ref<tb::Transform> fixgetTrans;
    tb::Ref<tb::Transform> _parentBall;
    float _force = 10.0f;
    float _distanceClampZero = 0.0f;
    float extendChange = 1.0f;
    tb::Vector3 _defaultScale{0.001f, 0.001f, 0.001f};
    tb::Vector3 _destinationScale{0.1f, 0.1f, 0.1f};
    float speedRotate = 1.0f;
    std::shared_ptr<tb::Material> materialSquezzyBalls;

    tb::Vector3 _directionRotate;
    bool isRotate = false;
    tb::Vector3 currentPos;
    bool isCheck = false;
    std::vector<tb::Ref<tb::Transform>> _tranBalls;
    tb::Ref<tb::Transform> tranChild;
    tb::Ref<tb::MeshFilter> meshFilter;
    std::vector<tb::Ref<Game_82::SquishyDeformer>> deformer;
    // One entry per bead, in bead order: the skin vertex it rides on and its offset from it. A list
    // rather than a map keyed by the vertex, so two beads nearest to one vertex both ride.
    std::vector<std::pair<int, tb::Vector3>> _dicBall;

    // Bound to the spin button, whose icon greys while the ball spins.
    void OnClick_Rotate(tb::Image* icon);
    // Bound to the skin buttons.
    void ChangeMa(const std::shared_ptr<tb::Texture2D>& texture2D);

    // The local scale of a bead at distance `distance` from the finger.
    tb::Vector3 SwellScale(float distance) const;

    void Start() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void PressHandling();
    void ResetBeads();
    void PauseLoop();
    void KillBeadTweens();

    // The beads are on their way back to rest, or there: nothing more to start.
    bool resetting_ = true;
};

}  // namespace Game_58
