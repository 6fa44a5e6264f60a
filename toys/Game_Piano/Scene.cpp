/*
 * Builds the whole toy in code: sound source and chassis, stage, canvas, wooden panels, then the
 * keyboard with its controller and two rows of keys. Creation order is drawing order within the
 * canvas, so panels come before keys and white keys before black. Each key gets its pictures,
 * image and clip here and is then listed with the controller, which shares the chassis's sound
 * source. Object names matter, because the tests and the scripted player find rows and keys by
 * path.
 */
#include "toys/Game_Piano/Scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/Game_Piano/Game_1_PianoController.h"
#include "toys/Game_Piano/Game_1_PianoNode.h"
#include "toys/Game_Piano/KeySprites.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/sound/Notes.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_Piano {

namespace {

using tb::Color;
using tb::Vector2;

constexpr float kGap = 8.0f;
constexpr float kRowHeight = KeySprites::kWhiteSize.y;

// The panel is centred on `position` in its parent. The image is returned so that the caller can
// stop it taking presses.
tb::Image* Panel(const std::string& name, tb::Transform* parent, Vector2 position, Vector2 size, Color color,
                 float radius) {
    tb::RectTransform* rect = toykit::ToyUi::Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* image = rect->Owner().AddComponent<tb::Image>();
    image->SetSprite(tb::Sprites::RoundedPanel(radius));
    image->SetType(tb::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

// One row of keys from `firstMidi` over `whiteKeys` white keys, centred at `y`: the white keys
// first, the black ones after them, so they draw on top and take the presses they cover.
void BuildRow(int row, int firstMidi, int whiteKeys, float y, tb::Transform* keyboard,
              Game_1_PianoController& piano) {
    // The step is 124 + 8 = 132 units. The last key has no gap after it, so 7 white keys make a
    // row 916 wide and 8 make one 1048 wide.
    const float step = KeySprites::kWhiteSize.x + kGap;
    const float width = step * static_cast<float>(whiteKeys) - kGap;
    tb::RectTransform* rowRect = toykit::ToyUi::Rect("Row_" + std::to_string(row), keyboard, {0.5f, 0.5f},
                                                     {0.5f, 0.5f}, {0.0f, y}, {width, kRowHeight});
    // Clear, but it takes a press in the gaps between keys, so a glide may start there.
    rowRect->Owner().AddComponent<tb::Image>()->SetColor(Color(1, 1, 1, 0));
    std::vector<toykit::Notes::Key> keys = toykit::Notes::Keyboard(firstMidi, whiteKeys);
    // The partition must be stable to keep each colour in its order along the row.
    std::stable_partition(keys.begin(), keys.end(), [](const toykit::Notes::Key& k) { return !k.black; });
    for (const toykit::Notes::Key& k : keys) {
        const Vector2 size = k.black ? KeySprites::kBlackSize : KeySprites::kWhiteSize;
        // `position` counts steps to the key's centre, and half a gap comes off because the row
        // has none at its ends. In a row 916 wide, position 0.5 gives -458 + 66 - 4 = -396, so a
        // white key's left edge falls on the row's edge at -458.
        const float x = -width * 0.5f + k.position * step - kGap * 0.5f;
        // Lines a black key's top up with the white ones: (600 - 370) / 2 = 115, and 115 + 185 =
        // 300, half the row's height.
        const float keyY = k.black ? (kRowHeight - size.y) * 0.5f : 0.0f;
        const std::string name = "Key_" + toykit::Notes::Name(k.midi);
        tb::RectTransform* rect = toykit::ToyUi::Rect(name, &rowRect->Owner().GetTransform(), {0.5f, 0.5f},
                                                      {0.5f, 0.5f}, {x, keyY}, size);
        auto* image = rect->Owner().AddComponent<tb::Image>();
        auto* node = rect->Owner().AddComponent<Game_1_PianoNode>();
        node->_defaultnode = k.black ? KeySprites::Black(false) : KeySprites::White(false);
        node->_pressnode = k.black ? KeySprites::Black(true) : KeySprites::White(true);
        node->_imageNode = image;
        node->_clipNode = toykit::Notes::Clip(k.midi, tb::Synth::NoteTimbre::Piano);
        // The key itself sets a picture only when its state changes or it is disabled, so the
        // first one is given here.
        image->SetSprite(node->_defaultnode);
        // Each C says which it is, as on a beginner's keyboard.
        if (!k.black && k.midi % 12 == 0) {
            tb::Text* label = toykit::ToyUi::Label(
                "Name", &rect->Owner().GetTransform(), {0.0f, -size.y * 0.5f + 70.0f}, {size.x, 60.0f},
                toykit::Notes::Name(k.midi), 34.0f, Color(0.55f, 0.5f, 0.46f));
            // The press has to reach the key under the letter.
            label->SetRaycastTarget(false);
        }
        piano._nodes.emplace_back(node);
    }
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::Obj toy("FlatPiano");
    auto* source = toykit::AddSoundSource(*toy);
    toykit::AddToyChassis(*toy, {tb::Ref<tb::AudioSource>(source)});
    toykit::BuildToyStage({.cameraPosition = {0.0f, 0.0f, -10.0f},
                           .lookAt = {0.0f, 0.0f, 0.0f},
                           .orthographicSize = 5.0f,
                           .top = Color(1.0f, 0.86f, 0.74f),
                           .bottom = Color(0.96f, 0.62f, 0.58f)});

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("PianoCanvas");
    // Both cases take the width of the eight-key row, 1048, though the upper row is only 916 wide.
    const float width = 8.0f * (KeySprites::kWhiteSize.x + kGap) - kGap;
    // Rows 600 high at these centres leave 100 units between them, from -50 to 50.
    const float rowsY[] = {350.0f, -350.0f};
    // A walnut panel behind each row and a felt strip along the keys' tops.
    for (float y : rowsY) {
        Panel("Case", &canvas->GetTransform(), {0.0f, y + 30.0f}, {width + 56.0f, kRowHeight + 120.0f},
              Color(0.32f, 0.18f, 0.12f), 36.0f)
            ->SetRaycastTarget(false);
        // The strip runs from 299 to 321 above the row's centre, so the keys, drawn later, cover
        // its lowest unit.
        Panel("Felt", &canvas->GetTransform(), {0.0f, y + kRowHeight * 0.5f + 10.0f}, {width + 8.0f, 22.0f},
              Color(0.7f, 0.1f, 0.16f), 8.0f)
            ->SetRaycastTarget(false);
    }
    tb::RectTransform* keyboard = toykit::ToyUi::Rect("Keyboard", &canvas->GetTransform(), {0.5f, 0.5f},
                                                      {0.5f, 0.5f}, {}, {1080.0f, 1600.0f});
    // A slide onto a key counts only if its press began under this object, which includes the
    // rows' clear backgrounds.
    auto* piano = keyboard->Owner().AddComponent<Game_1_PianoController>();
    piano->_audioEffect = source;
    // MIDI 60 is C4 and seven white keys reach B4; 72 is C5 and eight reach C6.
    BuildRow(0, 60, 7, rowsY[0], &keyboard->Owner().GetTransform(), *piano);
    BuildRow(1, 72, 8, rowsY[1], &keyboard->Owner().GetTransform(), *piano);
}

}  // namespace Game_Piano
