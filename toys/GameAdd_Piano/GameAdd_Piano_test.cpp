/*
 * Drives the built piano scene with simulated pointer input and checks the notes and key states
 * that follow. Keys are looked up by object name, and their pressing points are projected from
 * world space to the screen. Notes are read from the audio record, which is emptied on each
 * reading, so an expectation covers just what sounded since the one before. The cases cover
 * glides, repeated presses, silence and the demo tour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "toys/GameAdd_Piano/PianoButton.h"
#include "toys/GameAdd_Piano/Scene.h"
#include "toys/GameAdd_Piano/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace GameAdd_Piano {
namespace {

using Notes = std::vector<std::string>;

class PianoTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("GameAdd_Piano", BuildScene); }
    // The note must name a key the scene built, such as C4, because the lookup is dereferenced
    // directly.
    PianoButton& Key(const std::string& note) {
        return *tb::FindObject("Keys/Key_" + note)->GetComponent<PianoButton>();
    }
    // A point near a white key's front, clear of the black keys.
    tb::Vector2 Front(const std::string& note) {
        // White keys reach 3.0 from the pivot and black keys 1.9, so 2.5 falls on the white part
        // in front.
        return toy.ScreenPointOf(Key(note).GetTransform().TransformPoint({-2.5f, 0.0f, 0.0f}));
    }
    // Keeps the one-shot clips in the order they were recorded, then clears the records; a second
    // call in a row returns an empty list.
    Notes Played() {
        Notes notes;
        for (const auto& e : tb::AudioSystem::Current()->Record().Entries())
            if (e.kind == tb::AudioRecordKind::OneShot) notes.push_back(e.clip);
        toy.ClearRecords();
        return notes;
    }
    static std::string Clip(int midi) { return "note.piano." + std::to_string(midi); }
    int Held() {
        int held = 0;
        for (PianoButton* k : tb::FindObjectsOfType<PianoButton>()) held += k->State() == PianoKeyState::hold;
        return held;
    }
};

// Slowly (a few frames a key) and in one flick (two frames for five keys): five notes in order,
// one key down at a time, and the lift lets the last go, so it plays again at once.
TEST_F(PianoTest, AGlideOverFiveKeysPlaysFiveNotesAndTheLiftLetsTheLastKeyGo) {
    const char* run[] = {"C4", "D4", "E4", "F4", "G4"};
    const Notes expected = {Clip(60), Clip(62), Clip(64), Clip(65), Clip(67)};
    // Six means four legs of six drags each. Zero skips the legs to D4, E4 and F4 and jumps from
    // C4 to G4 in one drag, yet the three keys between must still sound.
    for (int framesPerKey : {6, 0}) {
        toy.PressAt(Front(run[0]));
        for (int k = 1; k < 5; ++k) {
            if (framesPerKey == 0 && k < 4) continue;
            // The start is read once per leg, before the drags below move the pointer, so the
            // steps divide one fixed line evenly.
            const tb::Vector2 from = toy.LastPointer(), to = Front(run[k]);
            for (int f = 1; f <= std::max(framesPerKey, 1); ++f)
                toy.DragTo(from + (to - from) * (float(f) / std::max(framesPerKey, 1)));
            EXPECT_LE(Held(), 1) << "the key left behind tilts back";
        }
        EXPECT_EQ(Key("G4").State(), PianoKeyState::hold);
        toy.Release();
        EXPECT_EQ(Played(), expected) << framesPerKey << " frames a key";
        EXPECT_EQ(Held(), 0) << "nothing sticks after the lift";
        // A key still in the hold state would ignore this tap, so the single note shows that the
        // lift really reset it.
        toy.Tap(Front("G4"));
        EXPECT_EQ(Played(), Notes{Clip(67)});
        // Longer than the 0.1 s tilt, so the next pass starts with the keys at rest.
        toy.StepSeconds(0.3f);
    }
}

TEST_F(PianoTest, AHeldKeyPressedAgainPlaysNothingAndAPressedKeyDipsAtTheFront) {
    PianoButton& c = Key("C4");
    // The height of the key's front edge at rest. Six degrees over a length of 3.0 lowers it by
    // about 0.31, well past the 0.1 asked for below.
    const float front = c.GetTransform().TransformPoint({-3.0f, 0, 0}).y;
    toy.PressAt(Front("C4"));
    // Called directly while the finger is still down; the hold state has to swallow it, leaving
    // one note in the record.
    c.OnPlayKey();
    toy.Step(10);
    EXPECT_EQ(Played(), Notes{Clip(60)});
    EXPECT_LT(c.GetTransform().TransformPoint({-3.0f, 0, 0}).y, front - 0.1f);
    toy.Release();
    toy.Step(10);
    EXPECT_NEAR(c.GetTransform().TransformPoint({-3.0f, 0, 0}).y, front, 1e-3f);
}

// The keys still move with the sound off; a mouse hovering over them, or a press begun on the UI
// and dragged onto them, plays nothing.
TEST_F(PianoTest, SoundOffHoverAndAPressFromTheUiAreSilent) {
    toy.Settings()->SetIsSoundOn(false);
    toy.PressAt(Front("E4"));
    EXPECT_EQ(Key("E4").State(), PianoKeyState::hold);
    toy.Release();
    EXPECT_TRUE(Played().empty());
    // Sound must be back on here, or the silent checks that follow would pass whatever the keys
    // did.
    toy.Settings()->SetIsSoundOn(true);

    ASSERT_TRUE(toy.Play("move " + std::to_string(Front("A4").x) + " " + std::to_string(Front("A4").y) +
                         "\nframes 3"));
    EXPECT_TRUE(Played().empty()) << "hovering";
    EXPECT_EQ(Held(), 0);

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("Cover", 5);
    tb::RectTransform* cover =
        toykit::ToyUi::Rect("Panel", &canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 300});
    cover->Owner().AddComponent<tb::Image>();
    toy.Step();
    // The press starts on the panel, so the controller does not count it as held on the scene and
    // the keys entered by the drags stay idle.
    toy.PressAt(toy.ScreenPointOf(cover->Owner()));
    toy.DragTo(Front("C4"));
    toy.DragTo(Front("D4"));
    toy.Release();
    EXPECT_TRUE(Played().empty()) << "a press that began on the UI";
    EXPECT_EQ(Held(), 0);
}

TEST_F(PianoTest, TheTourPlaysAGlide) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    // The tour has two separate taps, so at least four of the six notes must come from its glide.
    EXPECT_GE(Played().size(), 6u);
    EXPECT_EQ(Held(), 0);
}

}  // namespace
}  // namespace GameAdd_Piano
