#pragma once

namespace tb {
class Scene;
}

// The boot scene (build index 0): one object with BootMgr that carries every shell and service
// manager as a child. The managers that later parts of the shell add are wired here, into the
// object tree and into BootMgr's steps.
void BuildBootScene(tb::Scene& scene);
