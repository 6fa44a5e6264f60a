#pragma once

// Registers the shell's view and dialog templates ("View/<name>", "Dialog/<name>") with the
// current engine. The boot scene does it before it builds the managers that instantiate them.
void RegisterShellTemplates();
