/*
 * Exercises the atomic write from outside, through the files it leaves on disk. Each test works in
 * its own temporary folder and checks the contents of the target. Where a leftover temporary file
 * could appear, the folder's whole listing is compared as well.
 */
#include "platform/base/AtomicWrite.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/TestTempDir.h"

namespace {

namespace fs = std::filesystem;

// Reads the file as raw bytes, so contents compare exactly, line ends included.
std::string Text(const fs::path& file) {
    const auto bytes = tb::test::ReadBytes(file);
    return {bytes.begin(), bytes.end()};
}

// Only the files a test made itself: no temporary file may be left behind.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // Directory iteration has no set order; sorting lets the result be compared with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicWriteTest, ReplacesTheFileWithoutRewritingItInPlace) {
    tb::test::TestTempDir dir;
    const fs::path file = dir / "count.json";
    ASSERT_TRUE(tb::WriteFileAtomically(file, "{\"sessions\":1}\n"));
    // A second name for the old file: a truncate-and-rewrite in place would change what it reads.
    fs::create_hard_link(file, dir / "old");

    std::string error;
    ASSERT_TRUE(tb::WriteFileAtomically(file, "{\"sessions\":2}\n", &error)) << error;
    EXPECT_EQ(Text(file), "{\"sessions\":2}\n");
    // The rename gives the name count.json to a new file, while this link still leads to the first
    // one with its old bytes.
    EXPECT_EQ(Text(dir / "old"), "{\"sessions\":1}\n");
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"count.json", "old"}));
}

TEST(AtomicWriteTest, MakesMissingFoldersAndWritesEmptyContents) {
    tb::test::TestTempDir dir;
    const fs::path file = dir / "crash_reports" / "report.json";
    // With nothing to write the file must still be created and renamed into place.
    ASSERT_TRUE(tb::WriteFileAtomically(file, ""));
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(fs::file_size(file), 0u);
}

TEST(AtomicWriteTest, AFailureSaysWhyAndLeavesNothingBehind) {
    tb::test::TestTempDir dir;
    fs::create_directories(dir / "taken");
    tb::test::WriteBytes(dir / "plain", {'x'});
    struct Case {
        const char* name;
        fs::path file;
        const char* reason;
    };
    // The two cases fail at different steps. For "taken" the temporary file is written, then the
    // rename onto a folder fails and the temporary must be removed. For "plain/a.json" the
    // temporary cannot even be created.
    const Case cases[] = {
        {"a folder of that name", dir / "taken", "Is a directory"},
        {"a file where the folder should be", dir / "plain" / "a.json", "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(tb::WriteFileAtomically(c.file, "new", &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"plain", "taken"}));
        EXPECT_TRUE(fs::is_empty(dir / "taken"));
        EXPECT_EQ(Text(dir / "plain"), "x");
    }
}

}  // namespace
