// Outside JSON: one depth limit before parsing, numbers beyond a double costing only themselves,
// and values written back as text without recursion and without throwing on stray bytes.

#include "engine/text/JsonLimits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Nested(2) gives "[[1]]"; the brackets match, so only the depth can make the text fail.
std::string Nested(std::size_t levels, const std::string& inside = "1") {
    return std::string(levels, '[') + inside + std::string(levels, ']');
}

TEST(OutsideJson, TooDeepOrNotJsonIsDiscardedWithTheReason) {
    struct Case {
        std::string text;
        bool parsed;
        std::string problem;
    };
    // The outer object is a level too. With the limit of 16, kMaxJsonDepth - 1 arrays inside it
    // reach exactly 16 and pass, while kMaxJsonDepth arrays make 17 and are discarded.
    const std::vector<Case> cases{
        {R"({"a": )" + Nested(engine::kMaxJsonDepth - 1) + "}", true, ""},
        {R"({"a": )" + Nested(engine::kMaxJsonDepth) + "}", false, "nested deeper than 16 levels"},
        {R"({"a": )" + Nested(400000) + "}", false, "nested deeper than 16 levels"},
        {R"({"a": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", true, ""},  // brackets inside a string
        {"{\"a\": ", false, "not valid JSON"},
        {"{\"a\": \"\xff\"}", false, "not valid JSON"},
    };
    for (const auto& c : cases) {
        std::string problem;
        const auto json = engine::ParseOutsideJson(c.text, &problem);
        // The label is cut to 60 characters because one case is 800000 brackets long.
        EXPECT_EQ(!json.is_discarded(), c.parsed) << c.text.substr(0, 60);
        EXPECT_EQ(problem, c.problem) << c.text.substr(0, 60);
    }
}

TEST(OutsideJson, ANumberBeyondADoubleReadsAsNullAndTheRestStays) {
    // The largest double is about 1.8e308, so 1e400, -2E+999 and an integer of 400 nines all
    // overflow, while 1.5e300 fits. The quoted "1e400" is a string and stays one.
    const auto json = engine::ParseOutsideJson(R"({"big": 1e400, "neg": -2E+999, "digits": )" + std::string(400, '9') +
                                               R"(, "ok": 1.5e300, "text": "1e400", "n": 7})");
    ASSERT_TRUE(json.is_object());
    EXPECT_TRUE(json["big"].is_null());
    EXPECT_TRUE(json["neg"].is_null());
    EXPECT_TRUE(json["digits"].is_null());
    EXPECT_EQ(json["ok"].get<double>(), 1.5e300);
    EXPECT_EQ(json["text"], "1e400");
    EXPECT_EQ(json["n"], 7);
}

TEST(OutsideJson, ValuesAsTextMatchTheWriterAndNeverRecurse) {
    const std::vector<nlohmann::json> values{
        nlohmann::json::parse(R"({"a": [1, 2.5, {"b": null, "c": [true, false]}], "d": {}, "e": []})"),
        nlohmann::json::parse(R"([[], [[]], {"x": "q\"uote\n"}])"),
        nlohmann::json(42),
        nlohmann::json(nullptr),
    };
    for (const auto& value : values) EXPECT_EQ(engine::JsonValueText(value), value.dump());
    // Unlike dump(), a string at the top level comes back without its quotes.
    EXPECT_EQ(engine::JsonValueText(nlohmann::json("plain")), "plain");

    // Deeper than any stack would hold by recursion: built by hand, since no outside text
    // could bring it in.
    nlohmann::json deep = 1;
    // Moving matters: copying the value into each new array would walk the whole nesting again on
    // every pass.
    for (int i = 0; i < 200000; ++i) deep = nlohmann::json::array({std::move(deep)});
    const auto text = engine::JsonValueText(deep);
    EXPECT_EQ(text, Nested(200000));
}

TEST(OutsideJson, StrayBytesBecomeTheReplacementCharacterInsteadOfThrowing) {
    // Covers a stray byte in a key, in a value and inside an array. The expected text starts with
    // "list" because nlohmann objects sort their keys.
    nlohmann::json value{{"name\xff", "a\xc3"}, {"list", {"ok", "b\xfe"}}};
    EXPECT_EQ(engine::JsonValueText(value), "{\"list\":[\"ok\",\"b\xef\xbf\xbd\"],\"name\xef\xbf\xbd\":\"a\xef\xbf\xbd\"}");
    EXPECT_EQ(engine::JsonValueText(nlohmann::json("x\xff")), "x\xef\xbf\xbd");
    // A plain dump() throws on invalid UTF-8 by default; DumpJson has to give the replaced text
    // instead.
    EXPECT_EQ(engine::DumpJson(value), "{\"list\":[\"ok\",\"b\xef\xbf\xbd\"],\"name\xef\xbf\xbd\":\"a\xef\xbf\xbd\"}");
}

}  // namespace
