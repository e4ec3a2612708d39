/*
 * Checks the way from a posted statistics form to a dated event, stage by stage. Raw text is split
 * and unescaped into ordered name and value pairs; query and form fields together then become
 * either an event or a reason for refusal; and the time inside an event id decides which moment
 * the event counts for. The current time and the number of days are passed in as arguments, so the
 * fixed values used here give the same results on any date.
 */
#include "server/EventTime.h"
#include "server/Form.h"
#include "server/StatisticsPost.h"
#include "tests/server/ServerTestSupport.h"

#include <gtest/gtest.h>

namespace {

using server::FormFields;

TEST(FormTest, DecodesFieldsInOrderWithEscapes) {
    // The text has to be split at & and = before the escapes are decoded: %26 and %3D then end up
    // as plain characters inside the values of label and x. A name without = counts as a field
    // with an empty value.
    const auto fields = server::DecodeForm("task=Compare+Task&label=%C3%A4%26b&empty=&bare&x=1%3D2");
    ASSERT_TRUE(fields);
    const FormFields expected{{"task", "Compare Task"}, {"label", "\xC3\xA4&b"}, {"empty", ""}, {"bare", ""}, {"x", "1=2"}};
    EXPECT_EQ(*fields, expected);
    // An escape needs two hexadecimal digits, in a name as well as in a value; a broken one
    // refuses the whole form rather than passing through as text.
    for (const char* broken : {"a=%4", "a=%zz", "%=1", "a=%"}) EXPECT_FALSE(server::DecodeForm(broken)) << broken;
}

TEST(FormTest, ChecksUtf8AndIntegers) {
    struct Case {
        const char* text;
        bool utf8;
    };
    // The refused sequences are, in order, a lead byte without its continuation, a continuation
    // byte alone, an overlong form of "/", the surrogate U+D800 and U+110000, one past the last
    // code point.
    const Case cases[] = {{"plain", true},         {"\xC3\xA4", true},      {"\xE3\x81\x82", true},
                          {"\xF0\x9F\x98\x80", true}, {"\xC3", false},       {"\x80", false},
                          {"\xC0\xAF", false},     {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false}};
    for (const auto& c : cases) EXPECT_EQ(server::IsValidUtf8(c.text), c.utf8) << c.text;
    EXPECT_EQ(server::ParseInteger("10010"), 10010);
    EXPECT_EQ(server::ParseInteger("-3"), -3);
    // The whole text has to be the number, without spaces, fraction or prefix. The last value is
    // about 10^20, more than 64 bits can hold, and must be refused rather than wrapped.
    for (const char* bad : {"", "1.5", " 1", "1 ", "0x10", "abc", "99999999999999999999"})
        EXPECT_FALSE(server::ParseInteger(bad)) << bad;
}

const FormFields kQuery{{"id", server_tests::DeviceId(1)}, {"setLng", "fi"}, {"game_id", "math"}};

TEST(StatisticsPostTest, ReadsBothFormShapes) {
    const std::int64_t now = 1'800'000'000'000;
    // A launch is accepted without action, label, level or event_id. With no id to take a time
    // from, its day is that of now.
    const auto launched = server::ParseStatisticsPost(kQuery, {{"task", "gamelaunched"}, {"date", "10010"}, {"measure", "1"}},
                                                      now, 365);
    ASSERT_TRUE(launched.event) << launched.error;
    EXPECT_EQ(launched.event->kind, server::EventKind::GameLaunched);
    EXPECT_EQ(launched.event->task, "gamelaunched");
    EXPECT_EQ(launched.event->dateValue, 10010);
    EXPECT_EQ(launched.event->language, "fi");
    EXPECT_FALSE(launched.event->eventId);
    EXPECT_EQ(launched.event->day, server::UtcDay(now));

    // The id carries a time one hour before now, and occurredMs below must come from it rather
    // than from the time of receipt.
    const auto id = server_tests::EventId(now - 3'600'000, 7);
    const auto answer = server::ParseStatisticsPost(
        kQuery,
        {{"task", "CountObjectTask"}, {"action", "Finished"}, {"label", "failure"}, {"date", "43243200"}, {"measure", "0"},
         {"level", "2"}, {"event_id", id}},
        now, 365);
    ASSERT_TRUE(answer.event) << answer.error;
    EXPECT_EQ(answer.event->kind, server::EventKind::Answer);
    EXPECT_EQ(answer.event->action, "Finished");
    EXPECT_EQ(answer.event->label, "failure");
    EXPECT_EQ(answer.event->level, 2);
    EXPECT_EQ(answer.event->eventId, id);
    EXPECT_EQ(answer.event->occurredMs, now - 3'600'000);
}

TEST(StatisticsPostTest, RefusesMalformedPostsWithAReason) {
    const FormFields good{{"task", "CompareTask"}, {"action", "Finished"}, {"label", "success"},
                          {"date", "1"},           {"measure", "0"},        {"level", "0"}};
    // Works on a copy of the good form: a field already there gets the new value, and one that is
    // not, such as event_id, is appended.
    const auto with = [&](const char* name, std::string value) {
        FormFields form = good;
        for (auto& [key, v] : form)
            if (key == name) v = value;
        if (!server::FindField(form, name)) form.emplace_back(name, value);
        return form;
    };
    const auto without = [&](const char* name) {
        FormFields form;
        for (const auto& field : good)
            if (field.first != name) form.push_back(field);
        return form;
    };
    const auto query = [](const char* id, const char* game, const char* language) {
        return FormFields{{"id", id}, {"game_id", game}, {"setLng", language}};
    };
    const std::string id = server_tests::DeviceId(1);
    struct Case {
        FormFields query;
        FormFields form;
        const char* reason;
    };
    // Each case departs from a valid post so that one reason is expected. The form with only an id
    // also lacks setLng, so it fixes that game_id is checked first. A date of -1 is refused
    // although ParseInteger reads negative numbers, and the level 99999999999 although it fits in
    // 64 bits. Of the two event ids, the first has the version digit 7 but upper-case letters, the
    // second has version 4.
    const Case cases[] = {
        {query("ABC", "math", "en"), good, "the id is not 40 lower-case hexadecimal characters"},
        {query(std::string(40, 'A').c_str(), "math", "en"), good, "the id is not 40 lower-case hexadecimal characters"},
        {query((id + "0").c_str(), "math", "en"), good, "the id is not 40 lower-case hexadecimal characters"},
        {query(id.c_str(), "chess", "en"), good, "the game_id is neither math nor letters"},
        {FormFields{{"id", id}}, good, "the game_id is missing"},
        {query(id.c_str(), "math", "e n"), good, "the setLng is not a language code"},
        {query(id.c_str(), "math", "abcdefghij"), good, "the setLng is not a language code"},
        {kQuery, without("task"), "the field task is missing"},
        {kQuery, with("task", ""), "the field task is empty"},
        {kQuery, with("task", std::string(65, 'x')), "the field task is too long"},
        {kQuery, with("label", "\xC3("), "the field label is not UTF-8"},
        {kQuery, without("level"), "the field level is missing"},
        {kQuery, with("measure", "many"), "the field measure is not a number"},
        {kQuery, with("date", "-1"), "the field date is not a number"},
        {kQuery, with("level", "99999999999"), "the field level is not a number"},
        {kQuery, with("event_id", "0190ABCD-0000-7000-8000-000000000000"), "the field event_id is not a UUIDv7"},
        {kQuery, with("event_id", "01900000-0000-4000-8000-000000000000"), "the field event_id is not a UUIDv7"},
    };
    for (const auto& c : cases) {
        const auto parsed = server::ParseStatisticsPost(c.query, c.form, 1'800'000'000'000, 365);
        EXPECT_FALSE(parsed.event) << c.reason;
        EXPECT_EQ(parsed.error, c.reason);
    }
    // A 64-byte task, in letters of two bytes, is within the limit.
    std::string longest;
    // 32 letters of two bytes make exactly 64, while the 65 bytes of "x" above are refused: the
    // limit counts bytes and includes 64.
    for (int i = 0; i < 32; ++i) longest += "\xC3\xA4";
    EXPECT_TRUE(server::ParseStatisticsPost(kQuery, with("task", longest), 1'800'000'000'000, 365).event);
}

TEST(EventTimeTest, TheEventIdGivesTheDayWhenItIsPlausible) {
    const std::int64_t now = 1'800'000'000'000;  // 2027-01-15T08:00:00Z
    EXPECT_EQ(server::UtcDay(now), "2027-01-15");
    EXPECT_EQ(server::UtcDay(0), "1970-01-01");
    struct Case {
        std::int64_t eventMs;
        std::int64_t counted;
    };
    // A time outside the window is replaced by now, not moved to the nearest limit. The slack for
    // clocks that run ahead ends somewhere between the four and six minutes tried here.
    const Case cases[] = {
        {now - 2 * 86'400'000LL, now - 2 * 86'400'000LL},     // two days old: its own day
        {now + 4 * 60'000, now + 4 * 60'000},                 // within the clock slack
        {now + 6 * 60'000, now},                              // too far in the future
        {now - 30 * 86'400'000LL - 1, now},                   // older than the 30 days kept
        {now - 29 * 86'400'000LL, now - 29 * 86'400'000LL},
    };
    for (const auto& c : cases) {
        const auto id = server_tests::EventId(c.eventMs, 1);
        // Reading the time out of the id makes no judgement: the implausible ones come back
        // unchanged too, and only OccurredMillis replaces them.
        EXPECT_EQ(server::UuidV7Millis(id), c.eventMs) << id;
        EXPECT_EQ(server::OccurredMillis(id, now, 30), c.counted) << id;
    }
    EXPECT_EQ(server::OccurredMillis(std::nullopt, now, 30), now);
}

}  // namespace
