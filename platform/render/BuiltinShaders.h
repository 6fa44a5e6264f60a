#pragma once

namespace tb {

// Adds the engine's own shaders to the registry; Shader::Find calls it once before the first lookup.
void RegisterBuiltinShaders();

}  // namespace tb
