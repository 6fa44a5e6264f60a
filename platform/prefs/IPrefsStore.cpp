/*
 * Unhooks a dying store from Prefs, after its derived part is gone.
 */
#include "platform/prefs/IPrefsStore.h"

#include "platform/prefs/Prefs.h"

namespace tb {

IPrefsStore::~IPrefsStore() {
    Prefs::ForgetStore(this);
}

}  // namespace tb
