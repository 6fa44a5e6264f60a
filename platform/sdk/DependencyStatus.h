#pragma once

namespace tb::sdk {

// The answer of the cloud SDK's dependency check: only Available lets the SDK work.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

const char* DependencyStatusName(DependencyStatus status);

}  // namespace tb::sdk
