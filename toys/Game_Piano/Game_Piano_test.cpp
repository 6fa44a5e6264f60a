/*
 * Drives the built scene with touches, a hovering pointer and a script, then checks the one-shot
 * clips in the audio record and which keys count as pressed. The fixture loads the scene again for
 * each test and turns note names into keys and screen points. Reading the played notes also clears
 * the record, so a check sees only what has sounded since the last reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/input/TouchPhase.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "toys/Game_Piano/Game_1_PianoNode.h"
#include "toys/Game_Piano/Scene.h"
#include "toys/Game_Piano/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_Piano {
namespace {

using Notes = std::vector<std::string>;

class FlatPianoTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Game_Piano", BuildScene); }
    Game_1_PianoNode& Key(const std::string& note) {
        // The note must name a key the scene built. Octave 4 is row 0; C6 ends row 1, so it goes
        // with octave 5.
        const int row = note.back() == '4' ? 0 : 1;
        return *tb::FindObject("PianoCanvas/Keyboard/Row_" + std::to_string(row) + "/Key_" + note)
                    ->GetComponent<Game_1_PianoNode>();
    }
    // Low on a white key, clear of the black keys.
    tb::Vector2 On(const std::string& note) {
        return toy.ScreenPointOf(Key(note).Owner()) - tb::Vector2(0.0f, 60.0f);
    }
    Notes Played() {
        Notes notes;
        for (const auto& e : tb::AudioSystem::Current()->Record().Entries())
            if (e.kind == tb::AudioRecordKind::OneShot) notes.push_back(e.clip);
        toy.ClearRecords();
        return notes;
    }
    static std::string Clip(int midi) { return "note.piano." + std::to_string(midi); }
    int Pressed() {
        int n = 0;
        for (Game_1_PianoNode* k : tb::FindObjectsOfType<Game_1_PianoNode>()) n += k->Pressed();
        return n;
    }
};

// Slowly and in one flick: five notes in order, the key left behind comes up, and after the
// lift nothing stays down, so the last key plays again at once.
TEST_F(FlatPianoTest, AGlideOverFiveKeysPlaysFiveNotesAndNothingStaysDown) {
    const char* run[] = {"C5", "D5", "E5", "F5", "G5"};
    const Notes expected = {Clip(72), Clip(74), Clip(76), Clip(77), Clip(79)};
    // Even with one frame for the whole way, the keys between the two ends must each play.
    for (int frames : {20, 1}) {
        toy.Drag(On(run[0]), On(run[4]), frames);
        EXPECT_EQ(Played(), expected) << frames << " frames";
        EXPECT_EQ(Pressed(), 0);
        // A key with a holder left over would stay silent here, since a note sounds only when the
        // first pointer arrives.
        toy.Tap(On("G5"));
        EXPECT_EQ(Played(), Notes{Clip(79)});
    }
}

TEST_F(FlatPianoTest, TwoFingersPlayTogetherAndEachLiftsOnlyItsOwnKey) {
    toy.Touch({{1, tb::TouchPhase::Began, On("C4")}, {2, tb::TouchPhase::Began, On("G5")}});
    EXPECT_EQ(Played(), (Notes{Clip(60), Clip(79)}));
    toy.Touch(2, tb::TouchPhase::Ended, On("G5"));
    EXPECT_TRUE(Key("C4").Pressed());
    EXPECT_FALSE(Key("G5").Pressed());
    // The press began on a key, so sliding onto D4 plays it, and C4 comes up as the pointer
    // leaves.
    toy.Touch(1, tb::TouchPhase::Moved, On("D4"));
    EXPECT_EQ(Played(), Notes{Clip(62)});
    toy.Touch(1, tb::TouchPhase::Ended, On("D4"));
    EXPECT_EQ(Pressed(), 0);
}

// The switch gates the flat keys too; they still go down. A mouse hovering plays nothing, nor a
// press begun on other UI and dragged onto the keys.
TEST_F(FlatPianoTest, SoundOffHoverAndAPressFromOtherUiAreSilent) {
    toy.Settings()->SetIsSoundOn(false);
    toy.PressAt(On("E4"));
    // A key records its holder and changes its picture before it asks the controller for sound.
    EXPECT_TRUE(Key("E4").Pressed());
    toy.Release();
    EXPECT_TRUE(Played().empty());
    // Back on, so that the silence below comes from the pointer rules and not from the switch.
    toy.Settings()->SetIsSoundOn(true);

    ASSERT_TRUE(
        toy.Play("move " + std::to_string(On("A4").x) + " " + std::to_string(On("A4").y) + "\nframes 3"));
    EXPECT_TRUE(Played().empty()) << "hovering";

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("Overlay", 5);
    // The button is not under the Keyboard object, so the keys' ancestry check refuses the slide
    // onto C4 and D4.
    tb::RectTransform* button = toykit::ToyUi::Rect("Button", &canvas->GetTransform(), {0.5f, 1.0f},
                                                    {0.5f, 1.0f}, {0.0f, -100.0f}, {200, 160});
    button->Owner().AddComponent<tb::Image>();
    toy.Step();
    toy.PressAt(toy.ScreenPointOf(button->Owner()));
    toy.DragTo(On("C4"));
    toy.DragTo(On("D4"));
    toy.Release();
    EXPECT_TRUE(Played().empty()) << "a press that began on the overlay";
    EXPECT_EQ(Pressed(), 0);
}

TEST_F(FlatPianoTest, TheTourPlaysAGlideAndAChord) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    // The tour taps twice and touches once on the upper row, so seven notes leave at least four
    // for the glide.
    EXPECT_GE(Played().size(), 7u);
    EXPECT_EQ(Pressed(), 0);
}

}  // namespace
}  // namespace Game_Piano
