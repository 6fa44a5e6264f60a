#include "toys/Game_28/ScriptedPlayer.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "toys/Game_28/FlowerGame.h"
#include "toys/Game_28/PetalScript.h"
#include "toys/Game_28/Scene.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_28 {

void ScriptedMove(toykit::ToyPlayer& p) {
    FlowerGame* flower = tb::FindObjectOfType<FlowerGame>();
    if (!flower) {
        p.Idle();
        return;
    }
    std::vector<PetalScript*> on, fallen;
    for (const tb::Ref<PetalScript>& ref : flower->lstTrans) {
        if (PetalScript* petal = ref.Get()) (petal->isDefault ? on : fallen).push_back(petal);
    }
    const bool regrab = !fallen.empty() && p.Chance(0.15f);
    if (on.empty() && !regrab) {
        p.hand.StepSeconds(0.5f);
        return;
    }
    PetalScript* petal = regrab ? p.OneOf(fallen) : p.OneOf(on);
    const int before = flower->NumberAll();
    p.hand.PressAt(p.hand.ScreenPointOf(PetalGrip(*petal)));
    p.hand.Step(p.Chance(0.3f) ? 10 + p.Below(40) : 1 + p.Below(5));
    p.hand.Release();
    p.hand.StepSeconds(p.Between(0.1f, 0.8f));
    ++p.tally[regrab ? "fallen petals picked up" : "petals pressed"];
    if (flower->NumberAll() > before) ++p.tally["plucks"];
    const int petals = static_cast<int>(flower->lstTrans.size());
    if (flower->NumberAll() > 0 && flower->numberPetal == petals && flower->NumberAll() % petals == 0) {
        ++p.tally["regrowths"];
    }
}

}  // namespace Game_28
