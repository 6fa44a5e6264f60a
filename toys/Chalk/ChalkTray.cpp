/*
 * Passes the tray's choices on to the chalk and lights the matching panel, once at the start and
 * again after each switch.
 */
#include "toys/Chalk/ChalkTray.h"

#include "platform/ui/Image.h"
#include "toys/Chalk/ChalkMove.h"

namespace Chalk {

namespace {

constexpr tb::Color kLit{0.36f, 0.62f, 1.00f};
constexpr tb::Color kUnlit{0.80f, 0.82f, 0.90f};

}  // namespace

void ChalkTray::Start() {
    const ChalkMove* stick = chalk.Get();
    ShowSwitch(stick && stick->cleaning ? 1 : 0);
}

void ChalkTray::OnSwatch(const tb::Image* swatch) {
    ChalkMove* stick = chalk.Get();
    if (!stick) return;
    // The colour is stored first, so the switch back to chalk already shows it.
    stick->changeColor(swatch);
    if (stick->cleaning) OnSwitch(0);
}

void ChalkTray::OnSwitch(int state) {
    if (ChalkMove* stick = chalk.Get()) stick->changeEraser(state);
    ShowSwitch(state);
}

void ChalkTray::ShowSwitch(int state) {
    for (size_t i = 0; i < switchPanels.size(); ++i) {
        if (tb::Image* panel = switchPanels[i].Get()) {
            // Any state but 0 lights the sponge's panel, matching changeEraser.
            panel->SetColor(static_cast<int>(i) == (state != 0 ? 1 : 0) ? kLit : kUnlit);
        }
    }
}

}  // namespace Chalk
