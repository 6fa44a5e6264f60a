#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/AnimationCurve.h"

namespace tb {

class Transform;

// A small state machine of curve animations. Each named state drives transform values and
// material properties of this object or of descendants (by a path of names, "" = this object)
// through curves over its length; transitions move between states when a trigger is set, a bool
// or float condition holds, or a state that does not loop reaches its end.
//
// Stepped in the frame's Animate hook (scaled time). Material tracks write to the renderer's own
// material instance (Renderer::GetMaterial), never to the shared one.
class Animator : public Component {
public:
    enum class TransformProperty {
        PositionX,
        PositionY,
        PositionZ,
        EulerX,
        EulerY,
        EulerZ,
        ScaleX,
        ScaleY,
        ScaleZ
    };
    struct TransformTrack {
        std::string path;
        TransformProperty property;
        AnimationCurve curve;
    };
    // A float property, or one channel (0 r … 3 a) of a colour property.
    struct MaterialTrack {
        std::string path;
        std::string propertyName;
        int channel = -1;
        AnimationCurve curve;
    };
    struct State {
        std::string name;
        float length = 1.0f;
        bool loop = true;
        std::vector<TransformTrack> transformTracks;
        std::vector<MaterialTrack> materialTracks;
    };
    enum class Comparison { Greater, Less };
    // From `from` (empty: any state other than `to`) to `to` when the condition holds. Only one
    // kind of condition per transition: a trigger, a bool, a float threshold, or else the end of
    // a non-looping state.
    struct Transition {
        std::string from;
        std::string to;
        std::string trigger;
        std::string boolName;
        bool boolValue = true;
        std::string floatName;
        Comparison comparison = Comparison::Greater;
        float threshold = 0.0f;
    };

    void AddState(State state);
    void AddTransition(Transition transition);
    // The first state added is the default, entered at Start unless Play was called.
    void Play(const std::string& state);
    const std::string& CurrentState() const;
    // Seconds into the current state.
    float StateTime() const { return time_; }
    float speed = 1.0f;

    // Triggers stay set until a transition uses them (or ResetTrigger).
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    // Advances the current state and applies its curves, then takes at most one transition.
    void Step(float dt);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& out) const override;

    static void StepAll(float dt, float unscaledDt);

private:
    template <class T>
    struct Param {
        std::string name;
        T value;
    };
    int FindState(const std::string& name) const;
    void Enter(int state);
    void Apply();
    bool Holds(const Transition& t, bool atEnd);
    Transform* Target(const std::string& path) const;

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::string> triggers_;
    std::vector<Param<bool>> bools_;
    std::vector<Param<float>> floats_;
    int current_ = -1;
    float time_ = 0;
    bool listed_ = false;
};

}  // namespace tb
