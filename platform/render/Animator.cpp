/*
 * Runs each enabled animator's state machine once per StepAll call. OnEnable and OnDisable keep a
 * shared list of the animators to step; Step advances the time, writes the pose through Apply,
 * then looks for a transition. Entering a state goes through Enter, which rewinds the time and
 * applies the new pose at once. States are referred to by index, with -1 meaning none entered yet.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"

namespace tb {

namespace {
// Holds plain pointers without owning them, so an animator has to leave the list before it is
// destroyed.
std::vector<Animator*>& Stepped() {
    static std::vector<Animator*> list;
    return list;
}
}  // namespace

// Steps with scaled time only; the second argument is ignored.
void Animator::StepAll(float dt, float) {
    // An animator's step can switch states but runs no game code, so the list stays as it is.
    for (Animator* a : std::vector<Animator*>(Stepped())) a->Step(dt);
}

void Animator::OnEnable() {
    // The flag prevents a second entry, which would step the animator twice per frame.
    if (!listed_) {
        Stepped().push_back(this);
        listed_ = true;
    }
}

void Animator::OnDisable() {
    if (listed_) {
        std::erase(Stepped(), this);
        listed_ = false;
    }
}

// Does nothing if OnDisable has already run; otherwise it keeps a dead pointer out of the list.
void Animator::OnDestroy() {
    OnDisable();
}

void Animator::Start() {
    // A state chosen by Play before Start is left alone.
    if (current_ < 0 && !states_.empty()) Enter(0);
}

void Animator::AddState(State state) {
    states_.push_back(std::move(state));
}
// The order of adding is the order of priority: Step takes the first transition that holds.
void Animator::AddTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
}

// With duplicate names the state added first is found.
int Animator::FindState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Animator::Play(const std::string& state) {
    const int i = FindState(state);
    // An unknown name leaves the current state and its time untouched.
    if (i < 0) {
        LogOnce(Str("Animator.Play:", state), LogLevel::Warning,
                Str("Animator on '", Name(), "' has no state '", state, "'"));
        return;
    }
    Enter(i);
}

const std::string& Animator::CurrentState() const {
    // Static, so the returned reference stays valid when no state is active.
    static const std::string none;
    return current_ >= 0 ? states_[static_cast<size_t>(current_)].name : none;
}

// Entering the state that is already current restarts it from 0.
void Animator::Enter(int state) {
    current_ = state;
    time_ = 0;
    Apply();
}

void Animator::SetTrigger(const std::string& name) {
    if (!IsTriggerSet(name)) triggers_.push_back(name);
}
void Animator::ResetTrigger(const std::string& name) {
    std::erase(triggers_, name);
}
bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

// A parameter comes into being when first set; until then bools read false and floats read 0.
void Animator::SetBool(const std::string& name, bool value) {
    for (auto& p : bools_) {
        if (p.name == name) {
            p.value = value;
            return;
        }
    }
    bools_.push_back({name, value});
}
bool Animator::GetBool(const std::string& name) const {
    for (const auto& p : bools_) {
        if (p.name == name) return p.value;
    }
    return false;
}
void Animator::SetFloat(const std::string& name, float value) {
    for (auto& p : floats_) {
        if (p.name == name) {
            p.value = value;
            return;
        }
    }
    floats_.push_back({name, value});
}
float Animator::GetFloat(const std::string& name) const {
    for (const auto& p : floats_) {
        if (p.name == name) return p.value;
    }
    return 0.0f;
}

Transform* Animator::Target(const std::string& path) const {
    Transform& self = GetTransform();
    return path.empty() ? &self : self.Find(path);
}

void Animator::Apply() {
    if (current_ < 0) return;
    const State& s = states_[static_cast<size_t>(current_)];
    for (const TransformTrack& t : s.transformTracks) {
        Transform* target = Target(t.path);
        // A path that finds nothing skips only this track.
        if (!target) continue;
        const float v = t.curve.Evaluate(time_);
        // Relies on the enum listing X, Y, Z for position, rotation and scale in that order.
        // EulerY is 4: 4 % 3 = 1 picks y and 4 / 3 = 1 picks rotation.
        const int axis = static_cast<int>(t.property) % 3;
        switch (static_cast<int>(t.property) / 3) {
            case 0: {
                // The whole vector is read and written back so that the other two axes keep their
                // values.
                Vector3 p = target->LocalPosition();
                p[axis] = v;
                target->SetLocalPosition(p);
                break;
            }
            case 1: {
                Vector3 e = target->LocalEulerAngles();
                e[axis] = v;
                target->SetLocalEulerAngles(e);
                break;
            }
            default: {
                Vector3 sc = target->LocalScale();
                sc[axis] = v;
                target->SetLocalScale(sc);
                break;
            }
        }
    }
    for (const MaterialTrack& m : s.materialTracks) {
        Transform* target = Target(m.path);
        Renderer* r = target ? target->GetComponent<Renderer>() : nullptr;
        if (!r || !r->SharedMaterial()) continue;
        const std::shared_ptr<Material>& mat = r->GetMaterial();
        const float v = m.curve.Evaluate(time_);
        // A negative channel means a plain float property; otherwise one colour channel changes
        // and the rest are kept. Channels above 3 act on alpha.
        if (m.channel < 0) {
            mat->SetFloat(m.propertyName, v);
        } else {
            Color c = mat->GetColor(m.propertyName);
            c[std::min(m.channel, 3)] = v;
            mat->SetColor(m.propertyName, c);
        }
    }
}

// The first condition filled in decides, in the order trigger, bool, float. A float equal to the
// threshold satisfies neither comparison.
bool Animator::Holds(const Transition& t, bool atEnd) {
    if (!t.trigger.empty()) return IsTriggerSet(t.trigger);
    if (!t.boolName.empty()) return GetBool(t.boolName) == t.boolValue;
    if (!t.floatName.empty()) {
        const float v = GetFloat(t.floatName);
        return t.comparison == Comparison::Greater ? v > t.threshold : v < t.threshold;
    }
    return atEnd;
}

void Animator::Step(float dt) {
    if (current_ < 0) {
        if (states_.empty()) return;
        Enter(0);
    }
    // Stays valid to the end of Step, because nothing called here adds or removes states.
    const State& s = states_[static_cast<size_t>(current_)];
    time_ += dt * speed;
    bool atEnd = false;
    // A state of length 0 or less neither wraps nor ends.
    if (s.length > 0 && time_ >= s.length) {
        if (s.loop) {
            // Keeps the overshoot so that loops do not drift: with length 2, reaching 2.15
            // continues at 0.15.
            time_ = std::fmod(time_, s.length);
        } else {
            // Clamped so the final pose is exactly the curves' value at the end. Later steps land
            // here again, so the end condition keeps holding.
            time_ = s.length;
            atEnd = true;
        }
    }
    // Applied before the transitions, so properties the next state does not drive keep this
    // state's latest values.
    Apply();
    const std::string& currentName = s.name;
    for (const Transition& t : transitions_) {
        // Without the `to` check an any-state transition would re-enter its own target on each
        // step. A named `from` may equal `to`, which restarts the state.
        const bool fromMatches = t.from.empty() ? t.to != currentName : t.from == currentName;
        if (!fromMatches || !Holds(t, atEnd)) continue;
        const int target = FindState(t.to);
        if (target < 0) continue;
        // Used up only once the target is known to exist.
        if (!t.trigger.empty()) ResetTrigger(t.trigger);
        Enter(target);
        break;
    }
}

void Animator::DumpFields(nlohmann::json& out) const {
    out["state"] = CurrentState();
    out["time"] = time_;
}

}  // namespace tb
