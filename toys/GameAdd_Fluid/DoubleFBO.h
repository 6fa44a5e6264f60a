#pragma once

#include <memory>

#include "platform/render/RenderTexture.h"

namespace GameAdd_Fluid {

// Two textures of one size and format that passes ping-pong between: they read `readfbo` (the
// last result) and draw into `writefbo`, then swap.
class DoubleFBO {
public:
    DoubleFBO() = default;
    DoubleFBO(std::shared_ptr<tb::RenderTexture> read, std::shared_ptr<tb::RenderTexture> write)
        : readfbo(std::move(read)), writefbo(std::move(write)) {}

    std::shared_ptr<tb::RenderTexture> readfbo;
    std::shared_ptr<tb::RenderTexture> writefbo;

    void Swap() { readfbo.swap(writefbo); }
    const std::shared_ptr<tb::RenderTexture>& GetReadFBO() const { return readfbo; }
    const std::shared_ptr<tb::RenderTexture>& GetWriteFBO() const { return writefbo; }
    void SetReadFBO(std::shared_ptr<tb::RenderTexture> texture) { readfbo = std::move(texture); }
    void SetWriteFBO(std::shared_ptr<tb::RenderTexture> texture) { writefbo = std::move(texture); }
    // Both textures exist: the pair has been set up.
    bool Exists() const { return readfbo && writefbo; }
};

}  // namespace GameAdd_Fluid
