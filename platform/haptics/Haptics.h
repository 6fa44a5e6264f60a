#pragma once

#include <memory>

#include "platform/haptics/HapticsRecord.h"
#include "platform/haptics/IHapticsBackend.h"

namespace tb {

// The game's haptics. Every call is recorded (for tests) and passed to the backend, if there is
// one; with none the call is only recorded. Whether haptics are wanted at all (the vibration
// switch) is the caller's business. Main thread only.
class Haptics {
public:
    static void MediumImpact();
    static void Vibrate();

    // Null leaves haptics recorded only.
    static void SetBackend(std::unique_ptr<IHapticsBackend> backend);
    static IHapticsBackend* Backend();

    static const HapticsRecord& Record();
    static void ClearRecord();
};

}  // namespace tb
