/*
 * Checks that haptics calls are recorded with frame and time, reach whichever backend is set, and
 * that HapticsSystem follows a pad being plugged in and pulled out. The record and the backend are
 * static and outlive a test, so the fixture clears the first before each test and unsets the
 * second after it. Device tests skip themselves when the system already holds a real rumble
 * device.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/HapticsSystem.h"
#include "platform/haptics/SdlHapticsBackend.h"

namespace tb {
namespace {

// A backend that keeps what it was asked to play, standing in for a phone's vibrator.
struct TapeBackend : IHapticsBackend {
    // Not owned: the test's vector has to outlive the last call played through this backend.
    std::vector<std::string>* tape;
    explicit TapeBackend(std::vector<std::string>* t) : tape(t) {}
    void MediumImpact() override { tape->push_back("impact"); }
    void Vibrate() override { tape->push_back("vibrate"); }
    std::string Name() const override { return "tape"; }
};

class HapticsTest : public ::testing::Test {
protected:
    HapticsTest() { Haptics::ClearRecord(); }
    ~HapticsTest() override { Haptics::SetBackend(nullptr); }
    Engine engine;
};

TEST_F(HapticsTest, RecordsEachCallWithItsFrameAndTime) {
    engine.RunFrames(3);
    Haptics::MediumImpact();
    engine.RunFrames(2);
    Haptics::Vibrate();
    const auto entries = Haptics::Record().Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, HapticKind::MediumImpact);
    EXPECT_EQ(entries[0].frame, 3);
    // Three headless frames of 1/60 s put the call at 0.05 s.
    EXPECT_NEAR(entries[0].time, 3.0 / 60, 1e-9);
    EXPECT_EQ(entries[1].kind, HapticKind::Vibrate);
    EXPECT_EQ(entries[1].frame, 5);
    EXPECT_EQ(Haptics::Record().Count(HapticKind::Vibrate), 1u);
}

TEST_F(HapticsTest, PassesCallsToTheBackendAndRecordsWithoutOne) {
    std::vector<std::string> tape;
    Haptics::SetBackend(std::make_unique<TapeBackend>(&tape));
    Haptics::MediumImpact();
    Haptics::Vibrate();
    EXPECT_EQ(tape, (std::vector<std::string>{"impact", "vibrate"}));
    Haptics::SetBackend(nullptr);
    Haptics::MediumImpact();
    EXPECT_EQ(tape.size(), 2u);
    // Two calls with the backend and one without it: all three are recorded, though the tape got
    // only two.
    EXPECT_EQ(Haptics::Record().Size(), 3u);
}

TEST_F(HapticsTest, TheRecordIsCapped) {
    for (int i = 0; i < 5000; ++i) Haptics::MediumImpact();
    // Of the 5000 calls the ring keeps the newest 4096; TotalAdded still counts the 904 it
    // dropped.
    EXPECT_EQ(Haptics::Record().Size(), HapticsRecord::kDefaultCapacity);
    EXPECT_EQ(Haptics::Record().TotalAdded(), 5000u);
}

// Test machines have no rumble device: the system installs, finds none and leaves haptics
// recorded only; and it never takes away a backend that is not its own.
TEST_F(HapticsTest, TheSystemInstallsOnceAndLeavesOtherBackendsAlone) {
    std::vector<std::string> tape;
    Haptics::SetBackend(std::make_unique<TapeBackend>(&tape));
    {
        // The inner scope destroys this engine, and its haptics system with it, before the checks
        // that the tape backend is still set.
        Engine other;
        HapticsSystem& system = HapticsSystem::Install(other);
        EXPECT_EQ(&system, &HapticsSystem::Install(other));
        if (system.HasDevice()) GTEST_SKIP() << "this machine has a rumble device";
        ASSERT_NE(Haptics::Backend(), nullptr);
        EXPECT_EQ(Haptics::Backend()->Name(), "tape");
        Haptics::Vibrate();
    }
    ASSERT_NE(Haptics::Backend(), nullptr);
    EXPECT_EQ(Haptics::Backend()->Name(), "tape");
    EXPECT_EQ(tape, (std::vector<std::string>{"vibrate"}));
}

// A pad plugged in while the game runs: SDL's virtual joystick stands in for it, with a rumble
// that keeps what it was asked to play.
struct PadRumble {
    std::vector<std::pair<Uint16, Uint16>> played;
    // SDL hands back desc.userdata as self, which is how a static function reaches this pad's
    // list.
    static int Rumble(void* self, Uint16 low, Uint16 high) {
        static_cast<PadRumble*>(self)->played.emplace_back(low, high);
        return 0;
    }
};

TEST_F(HapticsTest, APadPluggedInAfterStartRumblesAndIsLetGoWhenUnplugged) {
    Engine other;
    HapticsSystem& system = HapticsSystem::Install(other);
    if (system.HasDevice()) GTEST_SKIP() << "this machine has a rumble device";
    // With no pad attached yet, a frame must leave the backend unset.
    other.Frame();
    EXPECT_EQ(Haptics::Backend(), nullptr);

    PadRumble pad;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 2;
    desc.nbuttons = 4;
    desc.name = "Test Pad";
    desc.userdata = &pad;
    desc.Rumble = &PadRumble::Rumble;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // Joystick indices can shift as devices come and go, so the instance id is kept to find this
    // pad again for detaching.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    // Attaching the pad made SDL report a new device, which raised the system's flag; this frame
    // acts on it and opens the pad.
    other.Frame();
    ASSERT_TRUE(system.HasDevice()) << "the pad plugged in after start is found";
    EXPECT_EQ(Haptics::Backend()->Name(), "Test Pad");
    Haptics::MediumImpact();
    ASSERT_EQ(pad.played.size(), 1u);
    // The impact plays at half strength: 0.5 * 65535 is 32767.5, cut to 0x7FFF.
    EXPECT_EQ(pad.played[0].first, 0x7FFF);

    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    other.Frame();
    EXPECT_FALSE(system.HasDevice()) << "an unplugged pad is let go";
    EXPECT_EQ(Haptics::Backend(), nullptr);
    Haptics::Vibrate();
    // The count stays at the one impact, since Vibrate found no backend and was only recorded.
    EXPECT_EQ(pad.played.size(), 1u);
    // SDL's event queue belongs to the whole process, so the device events left in it are dropped
    // before another test runs.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace
}  // namespace tb
