/*
 * Assembles the whole toy in code: stage and mat, one xylophone per style, the chassis, the
 * controller, then the tray of swap buttons. The order matters, because the chassis takes the
 * sound sources gathered while the xylophones are built, and each button needs both the controller
 * and its xylophone. Styles, xylophones and buttons share one index, so button k brings in
 * xylophone k.
 */
#include "toys/Game_51/Scene.h"

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "toys/Game_51/XylophoneArt.h"
#include "toys/Game_51/XylophoneController.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_51 {

void BuildScene(tb::Scene&) {
    toykit::Obj toy("XylophoneToy");
    // Above the table and in front, so the xylophones parked at z = ±12 are out of sight.
    tb::Camera* camera = toykit::BuildToyStage({.cameraPosition = {0.0f, 12.6f, -7.4f},
                                                .lookAt = {0.0f, 0.0f, -0.35f},
                                                .fieldOfView = 40.0f,
                                                .top = tb::Color(0.2f, 0.28f, 0.5f),
                                                .bottom = tb::Color(0.12f, 0.18f, 0.36f),
                                                .lightEuler = {62.0f, -20.0f, 0.0f},
                                                .shadowStrength = 0.5f});
    XylophoneArt::BuildTable();

    std::vector<tb::Ref<tb::AudioSource>> sources;
    std::vector<tb::SceneObject*> xylophones;
    // Only the first style starts at z = 0; the others start at -12, where swapped-out xylophones
    // wait too. It has to be the same one that becomes _xylophoneCurrent below.
    bool front = true;
    for (const XylophoneArt::Style& style : XylophoneArt::Styles()) {
        XylophoneArt::Built built =
            XylophoneArt::BuildXylophone(style, kBarLayer, front ? 0.0f : -XylophoneController::kParkZ);
        sources.insert(sources.end(), built.sources.begin(), built.sources.end());
        xylophones.push_back(built.xylophone);
        front = false;
    }
    toykit::AddToyChassis(*toy, sources);

    auto* controller = toy.Add<XylophoneController>();
    controller->mainCamera = camera;
    // A bit mask, not a layer number: 1 << 8 = 256 lets the ray hit the bars' layer alone.
    controller->_layerCheck = 1 << kBarLayer;
    controller->_rangeCheck = 50.0f;
    controller->_TimeSwitchXylophone = 0.5f;
    controller->_parEffect = XylophoneArt::BuildSparks();
    controller->_xylophoneCurrent = xylophones.front();

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* tray = toykit::ToyUi::Tray("Tray", &canvas->GetTransform(), 200.0f, 190.0f);
    const auto styles = XylophoneArt::Styles();
    for (size_t k = 0; k < styles.size(); ++k) {
        // Centres the row on the tray: three styles give x = -200, 0 and 200.
        const float x = (static_cast<float>(k) - 0.5f * static_cast<float>(styles.size() - 1)) * 200.0f;
        const toykit::ToyUi::Swatch swatch =
            toykit::ToyUi::MakeSwatch("Swap_" + styles[k].name, tray, {x, 0.0f}, 130.0f, styles[k].badge);
        // The Ref is resolved at click time, and OnChangeXyloPhone ignores null.
        toykit::ToyUi::OnClick(swatch.button, controller,
                               [x = tb::Ref<tb::SceneObject>(xylophones[k])](XylophoneController& c) {
                                   c.OnChangeXyloPhone(x.Get());
                               });
    }
}

}  // namespace Game_51
