/*
 * Sends each haptic call through one function that records it with the current frame and time and
 * then plays it on the backend, if one is set; record and backend live in one process-wide state.
 */
#include "platform/haptics/Haptics.h"

#include "platform/engine/Time.h"

namespace tb {

namespace {

struct State {
    std::unique_ptr<IHapticsBackend> backend;
    HapticsRecord record;
};

State& Shared() {
    static State state;
    return state;
}

void Play(HapticKind kind) {
    State& s = Shared();
    // Recorded before the backend check, so calls without a backend count too.
    s.record.Add({.frame = Time::frameCount(), .time = Time::timeAsDouble(), .kind = kind});
    if (!s.backend) return;
    if (kind == HapticKind::MediumImpact) {
        s.backend->MediumImpact();
    } else {
        s.backend->Vibrate();
    }
}

}  // namespace

void Haptics::MediumImpact() {
    Play(HapticKind::MediumImpact);
}
void Haptics::Vibrate() {
    Play(HapticKind::Vibrate);
}

void Haptics::SetBackend(std::unique_ptr<IHapticsBackend> backend) {
    // Takes ownership; the previous backend is destroyed here.
    Shared().backend = std::move(backend);
}
IHapticsBackend* Haptics::Backend() {
    return Shared().backend.get();
}

const HapticsRecord& Haptics::Record() {
    return Shared().record;
}
void Haptics::ClearRecord() {
    Shared().record.Clear();
}

}  // namespace tb
