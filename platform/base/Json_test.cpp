/*
 * Tests parsing, writing and the strict typed reads, first on single fields and then on records
 * declared with TB_JSON_FIELDS. The records have defaults that differ from the values in the
 * texts, so a kept default can be told from a value read. Failed reads are followed by a check
 * that the target still holds what it had before.
 */
#include "platform/base/Json.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct Inner {
    bool flag = true;
    std::string label = "inner";
};
TB_JSON_FIELDS(Inner, flag, label);

// Read and written as its underlying integer, so A is 0, B is 1 and C is 2.
enum class Kind : std::uint8_t { A, B, C };

// Members deliberately not in alphabetical order, to see the declaration order kept.
struct Record {
    std::string zeta = "z";
    int count = 5;
    double level = 1.0;
    float ratio = 0.5f;
    bool on = false;
    Kind kind = Kind::B;
    std::vector<int> list = {1, 2};
    std::map<std::string, float> weights;
    std::optional<int> maybe;
    Inner inner;
};
TB_JSON_FIELDS(Record, zeta, count, level, ratio, on, kind, list, weights, maybe, inner);

// Covers the macro with no members at all, where the per-member expansion must vanish.
struct Empty {};
TB_JSON_FIELDS(Empty);

TEST(JsonTest, ParseNeverThrowsAndExplains) {
    std::string error;
    EXPECT_FALSE(tb::ParseJson("{\"a\":", &error));
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    EXPECT_FALSE(tb::ParseJson(""));
    // A complete value followed by more text is malformed as a whole.
    EXPECT_FALSE(tb::ParseJson("[1] trailing"));
    auto value = tb::ParseJson(" {\"a\": [1, 2.5, \"x\"]} ");
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)["a"][1], 2.5);
    auto ordered = tb::ParseOrderedJson("{\"b\":1,\"a\":2}");
    ASSERT_TRUE(ordered);
    // Ordered values keep b before a; the plain type would sort the keys.
    EXPECT_EQ(tb::DumpJson(*ordered), "{\"b\":1,\"a\":2}");
}

TEST(JsonTest, DumpReplacesInvalidUtf8) {
    // The byte 0xFF never occurs in valid UTF-8; the expected EF BF BD is U+FFFD encoded.
    tb::Json value = {{"name", std::string("ok\xff")}};
    EXPECT_EQ(tb::DumpJson(value), "{\"name\":\"ok\xEF\xBF\xBD\"}");
    EXPECT_EQ(tb::DumpJson(tb::Json::array({1}), 2), "[\n  1\n]");
}

TEST(JsonTest, FieldReadsAreStrictAboutTypes) {
    // 3000000000 lies between the largest 32-bit int, 2147483647, and the largest unsigned,
    // 4294967295, so the same member fails for i and reads for u.
    auto object = *tb::ParseJson(R"({"i": 3, "neg": -4, "f": 2.5, "s": "7", "b": true, "big": 3000000000,
                                     "n": null, "arr": [1, "x"], "obj": {"k": 1.5}})");
    int i = -1;
    EXPECT_TRUE(tb::ReadJsonField(object, "i", i));
    EXPECT_EQ(i, 3);
    EXPECT_FALSE(tb::ReadJsonField(object, "s", i)) << "an int field must not take a string";
    EXPECT_FALSE(tb::ReadJsonField(object, "f", i)) << "an int field must not take a fraction";
    EXPECT_FALSE(tb::ReadJsonField(object, "b", i));
    EXPECT_FALSE(tb::ReadJsonField(object, "big", i)) << "out of int range";
    EXPECT_FALSE(tb::ReadJsonField(object, "missing", i));
    // Still the value of the first read, so none of the five failed reads touched it.
    EXPECT_EQ(i, 3);

    unsigned u = 9;
    EXPECT_FALSE(tb::ReadJsonField(object, "neg", u));
    EXPECT_TRUE(tb::ReadJsonField(object, "big", u));
    EXPECT_EQ(u, 3000000000u);

    float f = 0;
    EXPECT_TRUE(tb::ReadJsonField(object, "i", f)) << "a float field takes any number";
    EXPECT_EQ(f, 3.0f);
    EXPECT_TRUE(tb::ReadJsonField(object, "f", f));
    EXPECT_EQ(f, 2.5f);
    EXPECT_FALSE(tb::ReadJsonField(object, "s", f));

    bool b = false;
    EXPECT_FALSE(tb::ReadJsonField(object, "i", b)) << "a bool field must not take a number";
    EXPECT_TRUE(tb::ReadJsonField(object, "b", b));
    EXPECT_TRUE(b);

    std::string s = "keep";
    EXPECT_FALSE(tb::ReadJsonField(object, "i", s));
    EXPECT_FALSE(tb::ReadJsonField(object, "n", s));
    EXPECT_EQ(s, "keep");

    std::vector<int> list = {9};
    // The 1 reads well, but elements are gathered in a separate vector that is dropped when "x"
    // fails.
    EXPECT_FALSE(tb::ReadJsonField(object, "arr", list)) << "one bad element rejects the whole array";
    EXPECT_EQ(list, std::vector<int>{9});

    std::map<std::string, float> map;
    EXPECT_TRUE(tb::ReadJsonField(object, "obj", map));
    EXPECT_EQ(map.at("k"), 1.5f);

    std::optional<int> maybe = 1;
    // Null is a successful read for an optional and clears the 1 it held, whereas the string above
    // refused the same member.
    EXPECT_TRUE(tb::ReadJsonField(object, "n", maybe));
    EXPECT_FALSE(maybe);

    EXPECT_FALSE(tb::ReadJsonField(tb::Json::array({1}), "i", i)) << "not an object";
}

TEST(JsonTest, RecordWritesMembersInDeclarationOrder) {
    Record record;
    record.weights["w"] = 2.0f;
    record.maybe = 4;
    tb::OrderedJson json = record;
    // The doubles and floats keep a fraction (1.0, 2.0), and kind B appears as 1.
    EXPECT_EQ(tb::DumpJson(json),
              R"({"zeta":"z","count":5,"level":1.0,"ratio":0.5,"on":false,"kind":1,"list":[1,2],)"
              R"("weights":{"w":2.0},"maybe":4,"inner":{"flag":true,"label":"inner"}})");
    EXPECT_EQ(tb::DumpJson(tb::OrderedJson(Empty{})), "{}");

    tb::Json plain = record;
    Record back;
    // Differs from the written 5, so the check below passes only if count was really read.
    back.count = 0;
    ASSERT_TRUE(tb::ReadJsonValue(plain, back));
    EXPECT_EQ(back.count, 5);
    EXPECT_EQ(back.maybe, 4);
    EXPECT_EQ(back.weights, record.weights);
}

TEST(JsonTest, RecordReadKeepsDefaultsForMissingAndWrongMembers) {
    // Mixes good and bad members: count is a string and on a number, so both keep their defaults,
    // while level takes the integer 3 and kind 2 becomes C.
    auto json = *tb::ParseJson(R"({"count": "12", "level": 3, "on": 1, "kind": 2, "unknown": [1],
                                   "list": [7, 8, 9], "inner": {"flag": false, "label": 4}, "zeta": "q"})");
    Record record;
    ASSERT_TRUE(tb::ReadJsonValue(json, record));
    EXPECT_EQ(record.zeta, "q");
    EXPECT_EQ(record.count, 5) << "wrong type keeps the default";
    EXPECT_EQ(record.level, 3.0);
    EXPECT_FALSE(record.on);
    EXPECT_EQ(record.kind, Kind::C);
    EXPECT_EQ(record.list, (std::vector<int>{7, 8, 9}));
    EXPECT_FALSE(record.inner.flag);
    // Inside inner the rule applies again: flag is taken, and the number 4 for label is refused.
    EXPECT_EQ(record.inner.label, "inner");

    Record untouched;
    untouched.count = 77;
    // from_json throws a type error here, which ReadJsonValue turns into false before its copy is
    // assigned back.
    EXPECT_FALSE(tb::ReadJsonValue(tb::Json("text"), untouched)) << "a record needs an object";
    EXPECT_EQ(untouched.count, 77);

    // Nested record of the wrong type keeps the whole nested default.
    auto bad = *tb::ParseJson(R"({"inner": [1, 2]})");
    Record withInner;
    withInner.inner.label = "mine";
    // True although inner fails: a record's from_json ignores the result of each member read, so
    // only the outer value has to be an object.
    ASSERT_TRUE(tb::ReadJsonValue(bad, withInner));
    EXPECT_EQ(withInner.inner.label, "mine");
}

}  // namespace
