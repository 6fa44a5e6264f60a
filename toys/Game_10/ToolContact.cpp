#include "toys/Game_10/ToolContact.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "toys/Game_10/ToolBase.h"

namespace Game_10 {

namespace {

// Contacts come at the physics step (50 a second): a little longer than two of them apart counts
// as still at work.
constexpr double kWorkHold = 0.06;
// How fast the sound follows, per second.
constexpr float kGlide = 18.0f;

}  // namespace

bool ToolContact::AtWork() const {
    return lastWork_ >= 0.0 && tb::Time::timeAsDouble() - lastWork_ <= kWorkHold;
}

void ToolContact::Touched(const tb::Collider& other) {
    const ToolBase* tools = ToolBase::Instance();
    if (tools && tools->IsInteractive() && other.CompareTag("Item")) lastWork_ = tb::Time::timeAsDouble();
}

void ToolContact::OnTriggerEnter(tb::Collider& other) {
    Touched(other);
    if (ToolBase* tools = ToolBase::Instance()) tools->OnToolEnter(other);
}

void ToolContact::OnTriggerStay(tb::Collider& other) {
    Touched(other);
    if (ToolBase* tools = ToolBase::Instance()) tools->OnToolStay(other);
}

void ToolContact::Update() {
    auto* source = Owner().GetComponent<tb::AudioSource>();
    if (!source) return;
    const bool work = AtWork();
    const float k = 1.0f - std::exp(-kGlide * tb::Time::deltaTime());
    const float volume = source->Volume() + ((work ? workVolume : idleVolume) - source->Volume()) * k;
    const float pitch = source->Pitch() + ((work ? workPitch : idlePitch) - source->Pitch()) * k;
    source->SetVolume(volume);
    source->SetPitch(pitch);
}

}  // namespace Game_10
