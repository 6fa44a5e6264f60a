/*
 * Answers draw calls without a GPU, judging success by whether the material has a shader, the pass
 * is in range and, for meshes, the submesh holds a triangle. DrawMeshInstanced adds its own
 * conditions and then defers to DrawMesh.
 */
#include "platform/render/NullDevice.h"

#include "platform/mesh/Mesh.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Material.h"

namespace tb {

bool NullDevice::DrawMesh(const Mesh& mesh, int subMesh, const Material& material, int pass, const Matrix4x4&,
                          const DrawExtras*) {
    const auto& shader = material.GetShader();
    if (!shader || pass < 0 || pass >= shader->PassCount()) return false;
    return mesh.GetSubMesh(subMesh).indexCount >= 3;
}

bool NullDevice::DrawMeshInstanced(const Mesh& mesh, int subMesh, const Material& material, int pass,
                                   std::span<const Matrix4x4* const> objectToWorld) {
    const auto& shader = material.GetShader();
    if (!shader || !shader->SupportsInstancing() || objectToWorld.empty()) return false;
    // DrawMesh ignores the matrix, so the first one stands for the whole batch, which gives a
    // single result however many instances it has.
    return DrawMesh(mesh, subMesh, material, pass, *objectToWorld.front(), nullptr);
}

bool NullDevice::DrawFullTarget(const Material& material, int pass, const Texture*) {
    const auto& shader = material.GetShader();
    return shader && pass >= 0 && pass < shader->PassCount();
}

int NullDevice::DrawList(const DrawList2D& list, int, int) {
    return static_cast<int>(list.CommandCount());
}

}  // namespace tb
