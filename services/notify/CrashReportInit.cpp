#include "services/notify/CrashReportInit.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/sdk/CrashReporter.h"
#include "services/analytics/CloudAnalyticsMgr.h"

namespace {

// The exception's full class name ("std::runtime_error"), for the report's type.
std::string ExceptionTypeName(const std::exception& e) {
    const char* raw = typeid(e).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(raw);
}

}  // namespace

void CrashReportInit::OnSendMetadataCloud(const std::exception& e) {
    if (!CloudAnalyticsMgr::IsInitCloudComplete.load(std::memory_order_acquire)) return;
    try {
        tb::sdk::CrashReporter::RecordException(ExceptionTypeName(e), e.what());
    } catch (...) {
        // A report that cannot be made is not worth a second failure.
    }
}
