/*
 * Makes one move of play per call. ScriptedMove looks up the controller and the tool afresh and
 * reads from them whether a case is running: between cases it clicks the next button or fiddles
 * with a prop, during one it drags the tool to a random piece of dirt and rubs. Nothing is kept
 * here between calls; the player's tally counts what was done.
 */
#include "toys/Game_10/ScriptedPlayer.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/Game_10/TeethController.h"
#include "toys/Game_10/ToolBase.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_10 {

namespace {

constexpr const char* kNext = "Game_10Ui/Next";

// The dirt of the case being played that is still there to work on.
std::vector<tb::Transform*> DirtLeft(const TeethController& teeth) {
    std::vector<tb::Transform*> left;
    const int slot = teeth.CurrentCase();
    if (slot < 0) return left;
    for (tb::Transform* c : teeth.GetTransform().Children()) {
        // The controller switches a case's object on in SetupCase and off in FinishCase, so
        // inactive children are cases not being played.
        if (!c->Owner().ActiveInHierarchy()) continue;
        for (tb::Transform* item : c->Children()) {
            // A piece worn to 0.3 or less, or fallen to height 1 or below, is no longer a target.
            if (item->Owner().CompareTag("Item") && item->LocalScale().x > 0.3f && item->Position().y > 1.0f)
                left.push_back(item);
        }
    }
    return left;
}

void Fiddle(toykit::ToyPlayer& p) {
    const char* props[] = {"SideUnit/Front/LampSwitch", "PosterFrame/Poster", "SideUnit/Panel/HoldButton_1",
                           "SideUnit/Panel/HoldButton_2", "SideUnit/Panel/HoldButton_3"};
    // The order of props matters: the first two are tapped, the last three are held.
    const int k = p.Below(5);
    const tb::Vector2 at = p.PointOf(props[k]);
    if (k < 2) {
        p.hand.Tap(at);
        ++p.tally["props flipped"];
        return;
    }
    // A hold: pressed a while, sometimes slid off before the lift.
    p.hand.PressAt(at);
    p.hand.Step(10 + p.Below(30));
    if (p.Chance(0.4f)) p.hand.DragTo(at + tb::Vector2(120.0f, 0.0f));
    p.hand.Step(2);
    p.hand.Release();
    ++p.tally["buttons held"];
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    TeethController* teeth = tb::FindObjectOfType<TeethController>();
    ToolBase* tools = ToolBase::Instance();
    if (!teeth || !tools) {
        p.Idle();
        return;
    }
    if (teeth->CurrentCase() < 0) {
        if (teeth->CanNext() && p.Chance(0.6f) && p.TryClick(kNext)) {
            ++p.tally["cases started"];
            // The button shrinks for 0.5 s before the case is set up, so the wait has to outlast
            // that.
            p.hand.StepSeconds(1.4f);
            return;
        }
        if (p.Chance(0.5f))
            Fiddle(p);
        else
            p.Idle();
        return;
    }
    tb::Transform* tool = tools->CurrentTransTool();
    const std::vector<tb::Transform*> dirt = DirtLeft(*teeth);
    if (!tools->IsInteractive() || !tool || dirt.empty()) {
        p.hand.StepSeconds(0.3f);
        return;
    }
    // Carry the tool onto a piece of dirt and rub it there.
    const int before = teeth->CasesFinished();
    tb::Transform* target = p.OneOf(dirt);
    const tb::Vector2 from = p.hand.ScreenPointOf(tool->Position());
    const tb::Vector2 to = p.hand.ScreenPointOf(target->Position());
    // The finger need not land on the tool. It starts near the middle of the screen and travels
    // the offset from tool to dirt: with the tool at (300, 200) and the dirt at (420, 260) it
    // moves by (120, 60), in six steps of (20, 10).
    const tb::Vector2 start = p.Near(p.hand.ScreenSize() * 0.5f, 80.0f);
    p.hand.PressAt(start);
    tb::Vector2 at = start;
    for (int k = 1; k <= 6; ++k) {
        at = start + (to - from) * (static_cast<float>(k) / 6.0f);
        p.hand.DragTo(at);
    }
    // Each rub is measured from the same end point, so the stroke never drifts: (-14, 6), (14, 6),
    // (-14, -6), (14, -6), then round again. It stops early once the case is finished.
    for (int k = 0; k < 40 && teeth->CasesFinished() == before; ++k) {
        p.hand.DragTo(at + tb::Vector2(k % 2 ? 14.0f : -14.0f, k % 4 < 2 ? 6.0f : -6.0f));
    }
    p.hand.Release();
    ++p.tally["strokes"];
    if (teeth->CasesFinished() > before) ++p.tally["cases finished"];
}

}  // namespace Game_10
