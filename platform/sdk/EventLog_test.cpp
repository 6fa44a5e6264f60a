/*
 * Runs EventLog against a real events.jsonl and its in-memory record, then reads both back. The
 * log's directory and record are static state shared by the tests, so each one starts by setting
 * the directory and clearing the record, through SdkTestDir or by hand.
 */
#include "platform/sdk/EventLog.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdk/testing/SdkTestDir.h"

namespace {

TEST(EventLogTest, EachEventIsOneLineWithTimeSdkEventAndItsFields) {
    tb::sdk::testing::SdkTestDir dir;
    tb::sdk::EventLog::Append("engine", "LevelStart", tb::OrderedJson{{"params", {{"LevelName", "Poppop"}}}});
    tb::sdk::EventLog::Append("cloud", "ad_impression", tb::OrderedJson{{"params", {{"value", 0.25}}}});

    const auto lines = dir.EventLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["sdk"], "engine");
    EXPECT_EQ(lines[0]["event"], "LevelStart");
    EXPECT_EQ(lines[0]["params"]["LevelName"], "Poppop");
    EXPECT_TRUE(lines[1]["params"]["value"].is_number_float());
    const std::string time = lines[0]["time"];
    // Ten characters of date, the T, twelve of time down to milliseconds and the Z make 24.
    EXPECT_EQ(time.size(), 24u) << time;  // 2024-05-01T10:00:00.123Z
    EXPECT_EQ(time.back(), 'Z');
    // The text's member order is the one written: time, sdk, event, then the fields.
    EXPECT_EQ(dir.EventsText().rfind("{\"time\":", 0), 0u);
    EXPECT_EQ(tb::sdk::EventLog::Record().size(), 2u);
}

TEST(EventLogTest, ALineCutShortByAnEarlierRunDoesNotSwallowTheNextEvents) {
    tb::sdk::testing::SdkTestDir dir;
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // Append runs. The second line has neither its closing brace nor a newline.
    std::ofstream(dir.Path() / tb::sdk::EventLog::kFileName, std::ios::binary)
        << "{\"time\":\"x\",\"sdk\":\"engine\",\"event\":\"A\"}\n{\"time\":\"x\",\"sdk\":\"eng";
    tb::sdk::EventLog::SetDirectory(dir.Path());  // a new launch opens the file afresh
    tb::sdk::EventLog::Append("engine", "B");
    tb::sdk::EventLog::Append("engine", "C");

    const auto lines = dir.EventLines();
    // EventLines skips the fragment because it does not parse. Had B been glued to it, B would be
    // lost too and only A and C would remain.
    ASSERT_EQ(lines.size(), 3u) << dir.EventsText();
    EXPECT_EQ(lines[0]["event"], "A");
    EXPECT_EQ(lines[1]["event"], "B");
    EXPECT_EQ(lines[2]["event"], "C");
}

TEST(EventLogTest, WithoutADirectoryEventsAreKeptInTheRecordOnly) {
    tb::sdk::EventLog::SetDirectory({});
    tb::sdk::EventLog::ClearRecord();
    tb::sdk::EventLog::Append("engine", "A");
    EXPECT_TRUE(tb::sdk::EventLog::File().empty());
    ASSERT_EQ(tb::sdk::EventLog::Record().size(), 1u);
    EXPECT_EQ(tb::sdk::EventLog::Record()[0]["event"], "A");
    tb::sdk::EventLog::ClearRecord();
}

}  // namespace
