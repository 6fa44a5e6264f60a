#include "app/SceneTable.h"

#include "app/demos/PhysicsDemo.h"
#include "app/demos/RenderDemo.h"
#include "app/demos/UiDemo.h"
#include "platform/engine/Engine.h"
#include "shell/boot/BootScene.h"
#include "toys/GameAdd_Fluid/Scene.h"

namespace tamblo {

namespace {

// Stands in for the home scene until the shell builds it: one named object, so a run has
// something to show in a dump.
void BuildPlaceholder(tb::Scene&) { tb::SceneObject::Create("Placeholder"); }

}  // namespace

const std::vector<SceneRow>& SceneTable() {
    static const std::vector<SceneRow> rows = {
        {0, "Boot", BuildBootScene},
        {1, "Home", BuildPlaceholder},
        {-1, "render-demo", BuildRenderDemo},
        {-1, "physics-demo", BuildPhysicsDemo},
        {-1, "ui-demo", BuildUiDemo},
        {-1, "GameAdd_Fluid", GameAdd_Fluid::BuildScene},
    };
    return rows;
}

void RegisterScenes(tb::SceneManager& scenes) {
    for (const SceneRow& row : SceneTable()) scenes.Register(row.buildIndex, row.name, row.build);
}

}  // namespace tamblo
