/*
 * Runs the tour script as a separate process with the built game and judges it by its exit code
 * and the pictures it leaves. The fixture writes a short tour into a temporary directory, and the
 * test plays it into a folder that already holds files, into a new one, and with another seed.
 * Pictures are compared byte for byte.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/base/testing/TempDir.h"

namespace tamblo {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, not as an error.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// scripts/run-tour.sh, which play.sh runs when there is no display, with a short tour of its own:
// a few strokes in the fluid, whose colours come from the game's random generator.
class TourRunTest : public ::testing::Test {
protected:
    tb::test::TempDir dir{"tour"};

    void SetUp() override {
        ASSERT_FALSE(dir.Path().empty());
        // The temporary stream closes at the end of the statement, so the script is complete on
        // disk before a run reads it.
        std::ofstream(dir / "tour.script")
            << "frames 20\ndown 20 100\nmove 40 110\nmove 60 120\nmove 80 100\n"
               "up 80 100\nframes 2\nscreenshot fluid.png\n"
               "screenshot again.png  # a comment after the name\n";
    }
    int Tour(const fs::path& out, const std::string& options = "") {
        // The options stay unquoted so that the shell splits "--seed 2" into two arguments.
        const std::string command = "TAMBLO_TOUR_SCRIPT='" + (dir / "tour.script").string() +
                                    "' SDL_AUDIODRIVER=dummy '" TAMBLO_SOURCE_DIR "/scripts/run-tour.sh' '" +
                                    std::string(TAMBLO_EXECUTABLE) + "' '" + out.string() +
                                    "' --scene GameAdd_Fluid --size 108x192 " + options + " >> '" +
                                    (dir / "run.log").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, which has to be unpacked; an abnormal end becomes -1,
        // which no exit code can be.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(TourRunTest, ReplacesOnlyItsOwnPicturesAndDrawsTheSameOnesEveryTime) {
    const fs::path first = dir / "first";
    fs::create_directories(first);
    // The tour never names holiday.png, so it must survive, while fluid.png must be replaced.
    std::ofstream(first / "holiday.png") << "the user's own";
    std::ofstream(first / "fluid.png") << "an old tour's";
    ASSERT_EQ(Tour(first), 0) << Read(dir / "run.log");
    EXPECT_EQ(Read(first / "holiday.png"), "the user's own");
    const std::string picture = Read(first / "fluid.png");
    // A PNG file has its letters at bytes 1 to 3; the old text would fail here.
    EXPECT_EQ(picture.substr(1, 3), "PNG");
    EXPECT_TRUE(fs::exists(first / "again.png"));

    ASSERT_EQ(Tour(dir / "second"), 0) << Read(dir / "run.log");
    EXPECT_EQ(Read(dir / "second" / "fluid.png"), picture) << "the tour is seeded";
    ASSERT_EQ(Tour(dir / "reseeded", "--seed 2"), 0) << Read(dir / "run.log");
    EXPECT_NE(Read(dir / "reseeded" / "fluid.png"), picture) << "a --seed given by the user wins";
}

}  // namespace
}  // namespace tamblo
