#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioClip.h"
#include "toys/kit/sound/Notes.h"

namespace toykit {
namespace {

TEST(Notes, NamesAndBlackKeys) {
    EXPECT_EQ(Notes::Name(60), "C4");
    EXPECT_EQ(Notes::Name(61), "C#4");
    EXPECT_EQ(Notes::Name(83), "B5");
    EXPECT_EQ(Notes::Name(21), "A0");
    EXPECT_EQ(Notes::Name(11), "B-1");
    std::vector<bool> black;
    for (int m = 60; m < 72; ++m) black.push_back(Notes::IsBlack(m));
    EXPECT_EQ(black, (std::vector<bool>{0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0}));
}

// Two octaves from C4 and the top C: fifteen white keys, ten black ones between them; a keyboard
// that starts and ends on white keys with no black key past either end.
TEST(Notes, AKeyboardPlacesBlackKeysOnTheJoinsOfTheirWhiteNeighbours) {
    const auto keys = Notes::Keyboard(60, 15);
    ASSERT_EQ(keys.size(), 25u);
    EXPECT_EQ(keys.front().midi, 60);
    EXPECT_EQ(keys.back().midi, 84);
    EXPECT_FLOAT_EQ(keys.back().position, 14.5f);
    EXPECT_TRUE(keys[1].black);
    EXPECT_FLOAT_EQ(keys[1].position, 1.0f);
    EXPECT_FLOAT_EQ(keys[5].position, 3.5f) << "F4, after E4 with no black key between";
    for (size_t i = 1; i < keys.size(); ++i) EXPECT_EQ(keys[i].midi, keys[i - 1].midi + 1);

    const auto short_ = Notes::Keyboard(64, 3);  // E4 F4 F#4 G4: no G#4 past the last white key
    ASSERT_EQ(short_.size(), 4u);
    EXPECT_EQ(short_.back().midi, 67);
    EXPECT_TRUE(Notes::Keyboard(60, 0).empty());
    EXPECT_EQ(Notes::Keyboard(61, 2).front().midi, 60) << "a black first note starts at the white key below";
}

TEST(Notes, ScalesClimbIntoTheOctavesAbove) {
    EXPECT_EQ(Notes::Scale(72, Notes::kMajorPentatonic, 8),
              (std::vector<int>{72, 74, 76, 79, 81, 84, 86, 88}));
    EXPECT_EQ(Notes::Scale(60, Notes::kMajor, 8), (std::vector<int>{60, 62, 64, 65, 67, 69, 71, 72}));
    EXPECT_TRUE(Notes::Scale(60, {}, 8).empty());
}

TEST(Notes, AClipIsMadeOnceAndShared) {
    const auto a = Notes::Clip(69, tb::Synth::NoteTimbre::Mallet, 0.5f);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Notes::Clip(69, tb::Synth::NoteTimbre::Mallet, 0.5f), a);
    EXPECT_NE(Notes::Clip(69, tb::Synth::NoteTimbre::Piano, 0.5f), a);
    EXPECT_EQ(a->Name(), "note.mallet.69");
}

}  // namespace
}  // namespace toykit
