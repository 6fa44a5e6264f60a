/*
 * Binds libcurl at run time: the first Get() opens the shared library, looks its functions up by
 * name into a static table and runs the global initialisation. Callers see the table only after
 * all of that has succeeded; otherwise they get null, and later calls return the same answer
 * without trying again.
 */
#include "platform/web/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "platform/base/Log.h"

namespace tb {

namespace {

// The ABI libcurl has kept since 2006.
constexpr const char* kSoname = "libcurl.so.4";

// Fn is deduced from the member being filled, so the cast takes its signature from the header.
// dlsym knows only names: a wrong declaration there would go unnoticed until the call.
template <class Fn>
bool Resolve(void* handle, const char* name, Fn& out) {
    out = reinterpret_cast<Fn>(dlsym(handle, name));
    return out != nullptr;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    static CurlLibrary library{};
    static const CurlLibrary* loaded = nullptr;
    static std::once_flag once;
    // Threads that arrive during the first load wait here until it ends, so the plain read of
    // loaded below needs no lock.
    std::call_once(once, [] {
        void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            LogWarning("web requests: ", kSoname, " cannot be opened (", dlerror(), "); requests fail");
            return;
        }
        CurlLibrary& l = library;
        // The chain stops at the first name not found and leaves the later members as null; loaded
        // then stays null too, so no caller gets a half-filled table.
        const bool complete = Resolve(handle, "curl_global_init", l.global_init) &&
                              Resolve(handle, "curl_easy_init", l.easy_init) &&
                              Resolve(handle, "curl_easy_setopt", l.easy_setopt) &&
                              Resolve(handle, "curl_easy_getinfo", l.easy_getinfo) &&
                              Resolve(handle, "curl_easy_strerror", l.easy_strerror) &&
                              Resolve(handle, "curl_easy_cleanup", l.easy_cleanup) &&
                              Resolve(handle, "curl_multi_init", l.multi_init) &&
                              Resolve(handle, "curl_multi_add_handle", l.multi_add_handle) &&
                              Resolve(handle, "curl_multi_remove_handle", l.multi_remove_handle) &&
                              Resolve(handle, "curl_multi_perform", l.multi_perform) &&
                              Resolve(handle, "curl_multi_poll", l.multi_poll) &&
                              Resolve(handle, "curl_multi_wakeup", l.multi_wakeup) &&
                              Resolve(handle, "curl_multi_info_read", l.multi_info_read) &&
                              Resolve(handle, "curl_multi_cleanup", l.multi_cleanup);
        if (!complete) {
            LogWarning("web requests: ", kSoname, " lacks a call this game needs; requests fail");
            return;
        }
        // The library stays loaded for the process: its threads and handles may outlive any owner.
        if (l.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            LogWarning("web requests: libcurl does not initialise; requests fail");
            return;
        }
        loaded = &library;
    });
    return loaded;
}

}  // namespace tb
