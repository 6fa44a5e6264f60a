/*
 * Ties a rumble backend to an engine's lifetime: construction opens a device and hands it to
 * Haptics, and shutdown or destruction takes it back.
 */
#include "platform/haptics/HapticsSystem.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/SdlHapticsBackend.h"

namespace tb {

HapticsSystem& HapticsSystem::Install(Engine& engine) {
    if (HapticsSystem* existing = engine.GetSubsystem<HapticsSystem>()) return *existing;
    return engine.AddSubsystem(std::make_unique<HapticsSystem>());
}

HapticsSystem::HapticsSystem() {
    auto backend = SdlHapticsBackend::Open();
    if (!backend) {
        LogDebug("No rumble device; haptics are recorded only");
        return;
    }
    LogInfo("Haptics rumble on ", backend->Name());
    // Remembered before the move, which leaves the local pointer empty.
    installed_ = backend.get();
    Haptics::SetBackend(std::move(backend));
}

HapticsSystem::~HapticsSystem() {
    Remove();
}

void HapticsSystem::Shutdown(Engine& /*engine*/) {
    Remove();
}

void HapticsSystem::Remove() {
    // A backend set by someone else since then stays; clearing the pointer makes a second call
    // harmless.
    if (installed_ && Haptics::Backend() == installed_) Haptics::SetBackend(nullptr);
    installed_ = nullptr;
}

}  // namespace tb
