/*
 * Runs a light along a strip of lamps by recolouring one material per lamp. Start collects the
 * materials from the renderer and launches the Chase routine, which calls Step, waits and repeats,
 * while lit_ carries the position from step to step. The loop has no end of its own, so OnDisable
 * is what stops it.
 */
#include "toys/Game_49/LineScript.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/base/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace GameAdd_PinBall {

namespace {

tb::Routine Chase(LineScript* strip) {
    while (true) {
        strip->Step();
        co_await tb::Seconds(LineScript::kStepSeconds);
    }
}

}  // namespace

void LineScript::Start() {
    if (!meshRenderer) meshRenderer = GetComponent<tb::MeshRenderer>();
    if (tb::MeshRenderer* renderer = meshRenderer.Get()) materials = renderer->GetMaterials();
    if (materials.empty()) {
        // Nothing to light: a strip with no lamps stays dark rather than stepping through none.
        tb::LogOnce("LineScript.noMaterials." + Owner().Name(), tb::LogLevel::Warning,
                    "LineScript '" + Owner().Name() + "': no materials to light; the strip stays dark");
        return;
    }
    StartRoutine(Chase(this));
}

void LineScript::OnDisable() {
    StopAllRoutines();
}

void LineScript::Step() {
    if (materials.empty()) return;
    const int count = static_cast<int>(materials.size());
    const int previous = lit_;
    // Both -1, before the first step, and 0 wrap to the last lamp: with 5 lamps the index runs 4,
    // 3, 2, 1, 0, 4.
    lit_ = lit_ <= 0 ? count - 1 : lit_ - 1;
    static const std::string kEmission = "_EmissionColor";
    if (const auto& m = materials[static_cast<size_t>(lit_)]) m->SetColor(kEmission, _color);
    // With a single lamp previous equals lit_, and blacking it out would undo the light just set.
    if (previous >= 0 && previous < count && previous != lit_) {
        if (const auto& m = materials[static_cast<size_t>(previous)])
            m->SetColor(kEmission, tb::Color(0, 0, 0, 1));
    }
    if (tb::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetSharedMaterials(materials);
}

void LineScript::DumpFields(nlohmann::json& out) const {
    out["lit"] = lit_;
    out["materials"] = materials.size();
}

}  // namespace GameAdd_PinBall
