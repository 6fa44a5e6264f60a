#include "platform/prefs/Prefs.h"

#include "platform/prefs/MemoryPrefsStore.h"

namespace tb {

namespace {

// Constant-initialised, so it is valid even while other statics are being destroyed.
constinit IPrefsStore* currentStore = nullptr;

IPrefsStore& FallbackStore() {
    static MemoryPrefsStore store;
    return store;
}

}  // namespace

void Prefs::SetStore(IPrefsStore* store) {
    currentStore = store;
}

IPrefsStore& Prefs::Store() {
    return currentStore != nullptr ? *currentStore : FallbackStore();
}

void Prefs::ForgetStore(const IPrefsStore* store) {
    if (currentStore == store) currentStore = nullptr;
}

}  // namespace tb
