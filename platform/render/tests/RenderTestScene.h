#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/render/RenderSystem.h"

namespace tb::test {

// An engine with the renderer on the null device, for logic tests.
struct NullRenderFixture {
    Engine engine;
    RenderSystem& render = RenderSystem::Install(engine, RenderSystem::Backend::Null);
};

}  // namespace tb::test
