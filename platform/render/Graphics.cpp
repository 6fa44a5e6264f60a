/*
 * Hands full-target passes to whichever RenderSystem is current at the call; the shared-pointer
 * overload goes through the raw-pointer one.
 */
#include "platform/render/Graphics.h"

#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"

namespace tb::Graphics {

void Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) {
    if (RenderSystem* rs = RenderSystem::Current()) rs->Blit(source, destination, material, pass);
}

void Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& destination,
          const std::shared_ptr<Material>& material, int pass) {
    // An empty destination pointer becomes null here, which selects the screen.
    Blit(source.get(), destination.get(), material.get(), pass);
}

}  // namespace tb::Graphics
