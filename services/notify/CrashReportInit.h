#pragma once

#include <exception>

#include "core/pattern/SingletonComponent.h"

// Hands the exceptions the game catches to the cloud SDK's crash reporter, as non-fatal
// reports. Until the cloud SDK has passed its dependency check a report is dropped, not kept.
class CrashReportInit : public SingletonComponent<CrashReportInit> {
public:
    // Never throws.
    void OnSendMetadataCloud(const std::exception& e);
};
