#pragma once

namespace tb {

// In builds with LeakSanitizer, keeps the loaded GL driver modules in memory for the life of the
// process; elsewhere does nothing. The driver is unloaded when the video subsystem quits while its
// own globals still point at blocks it allocated, and LeakSanitizer, which checks at exit, then
// reports them as leaks from an unknown module. Pinned, they stay referenced, and anything the
// driver does leak is reported under its library's name, where scripts/lsan.supp can name it.
void PinGlDriverForLeakChecks();

}  // namespace tb
