/*
 * Checks the order in which the folder's sources are taken, the creation and probing of the
 * folder, and the reports when it cannot be made. ScopedEnv shields the environment, which the
 * whole process shares, and a log capture shows what Resolve wrote. The read-only mark is also
 * shared by the process, so the test that sets it clears it again.
 */
#include "platform/base/DataDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/base/ScopedLogCapture.h"
#include "platform/base/TestTempDir.h"

namespace {

namespace fs = std::filesystem;

// Sets or clears one environment variable for a test and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable, while "" sets it to an empty string; the cases below use
    // both.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because a later setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // No old value means the variable was unset, which differs from being set to an empty
        // string.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // The pointer is kept, not the text, so the name must outlive this object; the tests pass
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirTest, SourcesAreTakenInOrder) {
    struct Case {
        const char* explicitDir;
        const char* tambloDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Each row drops the source that won in the row before. In the fourth, the relative XDG path
    // is passed over and the home folder is used.
    const Case cases[] = {
        {"/x/flag", "/x/env", "/x/xdg", "/x/home", "/x/flag"},
        {"", "/x/env", "/x/xdg", "/x/home", "/x/env"},
        {"", "", "/x/xdg", "/x/home", "/x/xdg/tamblo"},
        {"", nullptr, "relative/xdg", "/x/home", "/x/home/.local/share/tamblo"},
        {"", nullptr, nullptr, "/x/home", "/x/home/.local/share/tamblo"},
    };
    for (const Case& c : cases) {
        ScopedEnv tamblo("TAMBLO_DATA_DIR", c.tambloDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(tb::DataDir::ResolvePath(c.explicitDir), fs::path(c.expected)) << c.expected;
    }
    ScopedEnv tamblo("TAMBLO_DATA_DIR", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    // With every source gone the parent is the system's temporary folder, which varies, so only
    // the last part is checked.
    EXPECT_EQ(tb::DataDir::ResolvePath().filename(), "tamblo");
}

TEST(DataDirTest, ResolveCreatesTheFolderAndProbesIt) {
    fs::path root = fs::temp_directory_path() / ("tamblo-datadir-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left.
    fs::remove_all(root);
    tb::DataDir dir = tb::DataDir::Resolve((root / "a" / "b").string());
    EXPECT_TRUE(dir.Exists());
    EXPECT_TRUE(dir.Writable());
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));
    EXPECT_TRUE(fs::is_empty(root / "a" / "b")) << "the probe file is left behind";
    fs::remove_all(root);
}

TEST(DataDirTest, FolderThatCannotBeCreatedIsReportedWithTheReason) {
    tb::test::TestTempDir temp;
    tb::test::WriteBytes(temp / "file", {'x'});
    struct Case {
        fs::path dir;
        const char* reason;
    };
    // Each row reaches a different reason: the system refuses a folder in /proc, a plain file has
    // the folder's own name, or a plain file stands where a parent should be.
    const Case cases[] = {
        {"/proc/tamblo-cannot-exist/data", "No such file or directory"},
        {temp / "file", "a file of that name is in the way"},
        {temp / "file" / "data", "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir.string());
        tb::ScopedLogCapture capture;
        tb::DataDir dir = tb::DataDir::Resolve(c.dir.string());
        EXPECT_FALSE(dir.Exists());
        EXPECT_FALSE(dir.Writable());
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_NE(capture.Lines()[0].text.find(c.reason), std::string::npos) << capture.Lines()[0].text;
        // "Success" would mean the message was taken from an error code that holds no error.
        EXPECT_FALSE(capture.Contains("Success"));
    }
    // This folder exists but takes no new files, even from root, so the probe itself has to fail.
    EXPECT_FALSE(tb::DataDir::IsWritable("/proc"));
}

TEST(DataDirTest, AFolderSetReadOnlyForTestsIsNotWritable) {
    tb::test::TestTempDir temp;
    // Ends in "/./" on purpose: the mark must match the same folder spelled plainly.
    tb::DataDir::SetReadOnlyForTesting(temp / "." / "");
    EXPECT_FALSE(tb::DataDir::IsWritable(temp.Path()));
    // The mark covers that one folder, not its parent.
    EXPECT_TRUE(tb::DataDir::IsWritable(temp.Path().parent_path()));
    tb::DataDir::SetReadOnlyForTesting({});
    EXPECT_TRUE(tb::DataDir::IsWritable(temp.Path()));
}

TEST(DataDirTest, ExecutableDirHoldsThisTest) {
    fs::path dir = tb::DataDir::ExecutableDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(fs::exists(dir / "tamblo_base_test"));
}

}  // namespace
