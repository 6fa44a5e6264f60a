/*
 * Assembles the toy's scene: sound source, chassis, camera and light, table, and the controller
 * with its cards' parent, templates and clips. BuildScene is the entry with default options, while
 * BuildTable also takes a number of faces and copies, as the tests use it. The controller is
 * filled in field by field after it is added; its Start reads those fields, so they must be set
 * before it runs.
 */
#include "toys/GameAdd_Memory/Scene.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "toys/GameAdd_Memory/CardArt.h"
#include "toys/GameAdd_Memory/MemoryController.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"

namespace GameAdd_Memory {

void BuildTable(const MemoryOptions& options) {
    toykit::Obj toy("MemoryTable");
    auto* source = toykit::AddSoundSource(*toy);
    // The chassis gets the source so that the sound setting can mute it; the controller itself
    // plays without asking.
    toykit::AddToyChassis(*toy, {tb::Ref<tb::AudioSource>(source)});

    // Above the table and a little in front, so a card's hop shows as it comes closer, and the
    // grid sits low enough to clear the overlay's buttons.
    tb::Camera* camera = toykit::BuildToyStage({.cameraPosition = {0.0f, 15.4f, -2.0f},
                                                .lookAt = {0.0f, 0.0f, 0.32f},
                                                .fieldOfView = 38.0f,
                                                .top = tb::Color(0.1f, 0.3f, 0.18f),
                                                .bottom = tb::Color(0.06f, 0.2f, 0.12f),
                                                .lightEuler = {64.0f, 24.0f, 0.0f},
                                                .shadowStrength = 0.45f});
    CardArt::BuildTable(2.78f, 4.45f);

    toykit::Obj cards("Cards");
    auto* controller = toy.Add<MemoryController>();
    controller->_rangeX = kRangeX;
    controller->_rangeY = kRangeY;
    controller->_numberCard = options.copies;
    controller->_parentCard = &cards.Transform();
    std::vector<tb::Prefab> templates = CardArt::CardTemplates(kCardLayer);
    // The clamp means this can shrink the list but not grow it: 0 or less leaves no templates, and
    // anything above nine keeps all nine.
    templates.resize(static_cast<size_t>(std::clamp(options.faces, 0, static_cast<int>(templates.size()))));
    controller->_templates = std::move(templates);
    // The camera is more than 15 units from the table, beyond the controller's default reach of
    // 10.
    controller->_rangeRaycastCheck = 30.0f;
    // A mask with the card layer's bit set, whereas CardTemplates takes the layer's number.
    controller->_layerRaycastCheck = 1 << kCardLayer;
    controller->_audioSource = source;
    controller->_mainCamera = camera;
    const CardArt::Sounds sounds = CardArt::MakeSounds();
    controller->_clipComplete = sounds.complete;
    controller->_clipFlipTrueCard = sounds.match;
    controller->_clipFlipDefaultCard = sounds.flip;
    controller->_clipFlipHideCard = sounds.hide;
}

void BuildScene(tb::Scene&) {
    BuildTable({});
}

}  // namespace GameAdd_Memory
