/*
 * Starts a random entry of the list by calling its launch method directly, so no listener on that
 * tile's own button takes part.
 */
#include "shell/launch/ButtonRandom.h"

#include "platform/base/Random.h"
#include "platform/ui/Button.h"
#include "shell/launch/ButtonUI.h"

void ButtonRandom::Start() {
    if (btnRandom) btnRandom->onClick.AddListener(this, [this] { OnRandomPlay(); });
}

void ButtonRandom::OnRandomPlay() {
    if (_lstBtnScene.empty()) return;
    const int pick = tb::Random::Range(0, static_cast<int>(_lstBtnScene.size()));
    if (ButtonUI* button = _lstBtnScene[static_cast<size_t>(pick)].Get()) button->OnClickChange();
}
