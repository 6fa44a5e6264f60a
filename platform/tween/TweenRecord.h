#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenEnums.h"
#include "platform/tween/TweenId.h"

namespace tb::detail {

// Where a tween reads its start value and writes its current one.
enum class TweenChannel : uint8_t {
    None,  // sequences
    Custom,
    Position,
    LocalPosition,
    LocalScale,
    Rotation,
    LocalRotation,
};

// How the current value is made from the start and end values and the eased progress.
enum class TweenMotion : uint8_t {
    None,
    Lerp,       // component-wise, for floats, vectors, colours and positions
    Slerp,      // quaternions
    EulerLerp,  // Euler angles blended, then turned into a rotation
    AddWorld,   // start rotation turned by a share of the given angles about the parent's axes
    AddLocal,   // the same about the object's own axes
    Jump,
    Punch,
    Shake,
    Path,
};

template <class T>
struct Accessor {
    std::function<T()> get;
    std::function<void(T)> set;
};

using CustomAccess = std::variant<std::monostate, Accessor<float>, Accessor<Vector2>, Accessor<Vector3>,
                                  Accessor<Vector4>, Accessor<Color>, Accessor<Quaternion>>;

struct TweenCallbacks {
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
};

// One entry of a sequence's timeline: a tween it owns, or a callback.
struct SequenceItem {
    float at = 0;
    float span = 0;  // the tween's delay plus all its loops
    TweenId tween;   // empty for a callback
    std::function<void()> callback;
};

// What most tweens never need, kept out of the record so the per-frame loop stays compact. It
// survives the reuse of its slot, so a busy pool stops allocating.
struct TweenExtras {
    TweenCallbacks callbacks;
    std::string id;
    std::function<float(float)> customEase;
    // Shake offsets, or path points (start first) with their running lengths.
    std::vector<Vector3> points;
    std::vector<float> lengths;
    std::vector<SequenceItem> items;  // sorted by `at`, stable for equal times

    void Clear();
};

enum class TweenState : uint8_t { Free, Alive, Killed };

// What `given` holds when it is not a plain end value.
enum class GivenForm : uint8_t {
    Value,
    Euler,      // Euler angles in degrees, turned into a rotation when the tween starts
    LookPoint,  // a world point to face; params hold the up direction
};

struct TweenRecord {
    uint32_t generation = 0;
    TweenState state = TweenState::Free;
    TweenChannel channel = TweenChannel::None;
    TweenMotion motion = TweenMotion::None;
    Ease ease = Eases::Default;
    LoopType loopType = LoopType::Restart;
    PathType pathType = PathType::Linear;
    GivenForm form = GivenForm::Value;
    uint8_t axisMask = 0xF;  // which components a Transform channel writes (MoveX writes only x)

    bool isSequence = false;
    bool playing = true;
    bool started = false;    // start values read, OnStart sent
    bool completed = false;  // reached the end of its last loop
    bool autoKill = true;
    bool unscaled = false;
    bool relative = false;
    bool reversed = false;  // From(): runs from the given value to the one it found
    bool fromCaptured = false;
    bool customEase = false;
    bool hasTarget = false;

    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1: forever
    int completedLoops = 0;
    float overshoot = Eases::DefaultOvershoot;
    float period = 0;

    double position = 0;         // time since it began playing, delay and finished loops included
    double inverseDuration = 0;  // set when it starts, after which the duration no longer changes
    uint32_t renders = 0;        // bumped on every update, so a callback that moved the tween is noticed
    uint32_t lastPhase = 0;
    TweenId parent;  // the sequence that owns it

    // What every update reads comes first, so a frame touches as few cache lines as it can.
    Vector4 start;
    Vector4 end;
    CustomAccess access;
    Ref<Transform> subject;  // the Transform of a shortcut
    Ref<Object> target;
    Ref<SceneObject>
        targetOwner;  // set when the target is a component: its object may be pending destruction

    Vector4 given;  // the end value (or offset, or look-at point) as passed in
    float params[3] = {0, 0, 0};
    float timeline = 0;  // sequences: the timeline position reached by the last update
    int shownLoop = -1;  // sequences: the loop of that position; -1 before the first update
    std::unique_ptr<TweenExtras> extras;

    TweenExtras& Extras();
    bool InSequence() const { return parent.generation != 0; }
    // Delay plus every loop; infinite for endless loops.
    double Span() const;
};

}  // namespace tb::detail
