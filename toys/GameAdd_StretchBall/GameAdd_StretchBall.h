#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace tb {
class AudioSource;
class Camera;
class Material;
class Mesh;
class Rigidbody;
class Texture;
class Transform;
}  // namespace tb

namespace GameAdd_StretchBall {

class StretchBall;

// The table seen from above: it pulls the rubber ball toward the finger, stretching its mesh, and
// on release snaps the mesh back and, after a long pull, flings the ball the other way. The loop
// on its own source creaks while a long pull is held.
class GameAdd_StretchBall : public tb::Component {
public:
    // Below this the ball counts as still: a resting body jitters by a few thousandths.
    static constexpr float kStillSpeed = 0.02f;
    static constexpr float kPickRange = 50.0f;
    static constexpr float kReleaseSeconds = 0.25f;

    // Set in the scene.
    tb::Ref<tb::Transform> _target;
    tb::Ref<tb::Transform> _top, _down, _right, _left;
    std::shared_ptr<tb::Texture> _Texture_Default, _Texture_Stretch;
    float extraNumberBack = 0.3f;
    float extraNumberPositive = 0.12f;
    float extraNumberMinus = 0.15f;
    float _manitudeChangeTexture = 1.2f;
    float _speedForce = 4.0f;
    tb::Ref<tb::Camera> _camera;

    std::vector<tb::Vector3> originalVertex;
    std::vector<tb::Vector3> displacedVertex;
    bool isStretch = false;

    void Start() override;
    void Update() override;

    // Stretches the mesh toward the world point q (the pointer at screen depth 0).
    void Stretch(tb::Vector3 q);
    // Ends the pull at q: the mesh blends back, and a long pull flings the ball.
    void Release(tb::Vector3 q);

    // From the ball's centre toward q, lifted to height 1 (so a pull in the table's plane still
    // leans the stretch a little upward), and its length.
    static tb::Vector3 PullVector(tb::Vector3 q, tb::Vector3 c);
    // Where rest vertex `o` (world position `w`) is shown for pull P from the ball's centre c, as
    // an offset in world space.
    tb::Vector3 WorldOffset(tb::Vector3 o, tb::Vector3 w, tb::Vector3 c, tb::Vector3 P, float L,
                            tb::Vector3 u) const;

    bool Blending() const;
    tb::Mesh* ShownMesh() const { return mesh_.get(); }
    tb::Material* BallMaterial() const { return material_.get(); }
    tb::AudioSource* Loop() const { return audio_.Get(); }
    tb::Rigidbody* Body() const { return body_.Get(); }

    void DumpFields(nlohmann::json& out) const override;

private:
    void PlaceWalls();
    bool BallStill() const;
    void ShowTexture(const std::shared_ptr<tb::Texture>& texture);
    void SetLoop(bool creaking);
    tb::Vector3 PointerWorld() const;

    std::shared_ptr<tb::Mesh> mesh_;
    std::shared_ptr<tb::Material> material_;
    tb::Ref<tb::AudioSource> audio_;
    tb::Ref<tb::Rigidbody> body_;
    tb::Ref<StretchBall> ball_;
    tb::TweenHandle blend_;
};

}  // namespace GameAdd_StretchBall
