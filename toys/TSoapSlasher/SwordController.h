#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class AudioSource;
class Transform;
}  // namespace tb

namespace TSoapSlasher {

// The knife, one per bar: it follows a drag that grabbed it, knocks loose every block of the
// current layer it passes through while drawn toward the player, drops to the next layer once the
// layer is gone and the knife is back behind the bar, asks for a new bar after the last layer,
// and makes gravity follow the tilt of the phone.
class SwordController : public tb::Component {
public:
    // The nearest and farthest the knife goes (world z).
    static constexpr float kReachNear = -1.15f;
    static constexpr float kReachFar = 1.5f;
    // Gravity's strength, whichever way the phone is turned.
    static constexpr float kGravity = 4.0f;
    // Loose blocks that fall this far are gone.
    static constexpr float kFloor = -3.0f;
    static constexpr int kCutFrames = 6;

    // The newest knife.
    static inline toykit::ClassInstance<SwordController> instance;

    // Set by Initialize.
    tb::Ref<tb::Transform> soap;
    int numLayer = 0;
    std::vector<std::vector<bool>> intact;
    std::vector<int> intactCount;
    int layerIndex = -1;
    float highestZ = -1000.0f;

    // Set in the scene: the blade's half size in its own (cell) units, for the cut test.
    tb::Vector3 bladeHalfSize{1.0f, 0.5f, 0.1f};

    bool activated = false;
    bool pointerHeld = false;
    tb::Vector3 lastHitPos;
    tb::Vector2 lastPos{0.0f, 10000.0f};
    bool knifeGoingDown = false;
    int audioCount = 0;
    tb::Ref<tb::AudioSource> audioSource;
    tb::Vector3 fakeGravity{0.5f, -9.81f, 0.5f};

    // Takes a bar (its children the layers, theirs the pieces) and prepares its counters; `top`
    // is kept as it is given and not used.
    void Initialize(tb::Transform* soap, float top);
    void NextLayer();
    void GenerateNew();
    // One frame of a held pointer at a screen point.
    void PointerDown(tb::Vector2 pos);
    void PointerUp();
    void PlayAudio();
    void StopAudio();

    // Knocks `piece` loose if it is an intact block of this knife's own bar, in the layer being
    // cut, and the knife is being drawn toward the player. True when it did.
    bool TryCut(tb::Transform& piece);
    // The knife drops to the next layer once it is this far back (the far side of the bar, or as
    // far as it reaches, whichever is nearer).
    float ReleaseThreshold() const;
    bool WaitingForReach() const { return waiting_; }
    // Gravity for an accelerometer reading: the reading's direction in the table's axes at
    // strength 4, or straight down when there is no reading to speak of.
    static tb::Vector3 TiltGravity(tb::Vector3 acceleration);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const tb::Collision& collision) override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void Release(tb::Transform& piece, int layer, int index);
    void SweepCut();
    void DropFallenPieces();
    void FollowTilt();
    void FollowVolume();

    // The pieces of each layer as Initialize found them (sibling order changes once loose
    // pieces are removed, so the counters never read it again).
    std::vector<std::vector<tb::Ref<tb::Transform>>> pieces_;
    std::vector<tb::Ref<tb::Transform>> loose_;
    bool waiting_ = false;
    // The blade's position at the last physics step, where this step's sweep starts.
    tb::Vector3 lastStepPosition_;
    bool hasLastStep_ = false;
    // A press that began over the UI holds nothing until it is lifted.
    bool pressOverUi_ = false;
    float volumeTarget_ = 0.0f;
    int64_t lastBuzzFrame_ = -1;
};

}  // namespace TSoapSlasher
