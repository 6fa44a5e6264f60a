/*
 * Checks how parts are joined into text and how the process-wide logger filters, captures and
 * survives a failing sink. Since the sink, switch and level outlive a test, each logging test
 * either works inside a ScopedLogCapture, whose destructor restores them, or puts back by hand
 * what it changed. Used once-keys cannot be put back at all.
 */
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/base/ScopedLogCapture.h"

namespace {

enum class Mood { Calm = 2 };

struct Named {
    std::string ToString() const { return "named"; }
};

TEST(StrTest, JoinsEveryKindOfPart) {
    const char* nullText = nullptr;
    // 0.1f is formatted as a float, so it prints as 0.1; widened to double first, it would show
    // the extra digits of its rounding error.
    EXPECT_EQ(tb::Str("n=", 42, " f=", 0.1f, " d=", -2.5, " b=", true, ' ', Mood::Calm, ' ', Named{}, ' ',
                      std::string("s"), ' ', nullText),
              "n=42 f=0.1 d=-2.5 b=true 2 named s (null)");
    EXPECT_EQ(tb::Str(), "");
    EXPECT_EQ(tb::Str(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

TEST(LogTest, SwitchAndMinimumLevelFilterLines) {
    tb::ScopedLogCapture capture;
    tb::LogDebug("d");
    tb::Log::SetMinLevel(tb::LogLevel::Warning);
    tb::LogInfo("i");
    tb::LogWarning("w ", 1);
    tb::Log::SetEnabled(false);
    tb::LogError("e");
    tb::Log::SetEnabled(true);
    tb::Log::Error("e2");

    auto lines = capture.Lines();
    // Five lines were offered: "i" fell to the Warning minimum and "e" to the switch, which leaves
    // "d", "w 1" and "e2".
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, tb::LogLevel::Debug);
    EXPECT_EQ(lines[0].text, "d");
    EXPECT_EQ(lines[1].level, tb::LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "w 1");
    EXPECT_EQ(lines[2].level, tb::LogLevel::Error);
    EXPECT_EQ(lines[2].text, "e2");
}

TEST(LogTest, CaptureRestoresPreviousState) {
    std::vector<std::string> outer;
    // This sink holds a reference to `outer`, so it must be uninstalled before the test returns.
    tb::LogSink previous =
        tb::Log::SetSink([&](tb::LogLevel, std::string_view line) { outer.emplace_back(line); });
    tb::Log::SetEnabled(false);
    tb::Log::SetMinLevel(tb::LogLevel::Error);
    {
        tb::ScopedLogCapture capture;
        tb::LogInfo("inside");
        EXPECT_EQ(capture.Count(tb::LogLevel::Info, "inside"), 1u);
        {
            tb::ScopedLogCapture inner;
            tb::LogInfo("nested");
            EXPECT_TRUE(inner.Contains("nested"));
        }
        EXPECT_FALSE(capture.Contains("nested"));
    }
    EXPECT_FALSE(tb::Log::IsEnabled());
    EXPECT_EQ(tb::Log::MinLevel(), tb::LogLevel::Error);
    // The captures have put back the disabled state, so "after" needs the switch on; as an Error
    // line it meets the restored minimum.
    tb::Log::SetEnabled(true);
    tb::LogError("after");
    tb::Log::SetMinLevel(tb::LogLevel::Debug);
    tb::Log::SetSink(std::move(previous));
    EXPECT_EQ(outer, std::vector<std::string>{"after"});
}

TEST(LogTest, OnceKeyIsUsedOnlyWhenTheLineIsWritten) {
    // Keys are spent for the whole process, so each run of this test takes fresh ones.
    static int run = 0;
    const std::string key = tb::Str("test.once.", ++run);
    const std::string other = key + ".other";
    tb::ScopedLogCapture capture;
    tb::Log::SetEnabled(false);
    // Held back by the switch, so the key is still unused and the first of the three calls below
    // gets through.
    tb::LogOnce(key, tb::LogLevel::Warning, "missing shader Foo");
    tb::Log::SetEnabled(true);
    for (int i = 0; i < 3; ++i) tb::LogOnce(key, tb::LogLevel::Warning, "missing shader Foo");
    tb::LogOnce(other, tb::LogLevel::Warning, "missing shader Bar");
    EXPECT_EQ(capture.Count(tb::LogLevel::Warning, "Foo"), 1u);
    EXPECT_EQ(capture.Count(tb::LogLevel::Warning, "Bar"), 1u);
}

TEST(LogTest, ThrowingSinkDoesNotEscape) {
    tb::LogSink previous =
        tb::Log::SetSink([](tb::LogLevel, std::string_view) { throw std::runtime_error("x"); });
    EXPECT_NO_THROW(tb::LogError("boom"));
    tb::Log::SetSink(std::move(previous));
}

TEST(LogTest, LinesFromManyThreadsArriveWhole) {
    tb::ScopedLogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) tb::LogInfo("thread ", t, " line ", i);
        });
    }
    for (auto& thread : threads) thread.join();
    // Read only after every join, so all 8 * 200 = 1600 lines are in the buffer.
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1600u);
    for (const auto& line : lines) EXPECT_TRUE(line.text.starts_with("thread ")) << line.text;
}

}  // namespace
