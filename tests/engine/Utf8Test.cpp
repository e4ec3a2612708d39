// The UTF-8 check where text comes in: well-formed text stays, every stray byte is U+FFFD.

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Utf8, StrayBytesBecomeTheReplacementCharacterAndGoodTextStays) {
    struct Case {
        std::string text;
        std::string valid;
    };
    const std::string r = "\xef\xbf\xbd";
    // Replacement goes byte by byte, not once per broken sequence: ED A0 80 gives three marks, and
    // a character cut after two of its bytes gives two.
    const std::vector<Case> cases{
        {"plain", "plain"},
        {"\xc3\xa4 \xd0\xb6 \xe3\x81\x82 \xf0\x9f\x9a\x82", "\xc3\xa4 \xd0\xb6 \xe3\x81\x82 \xf0\x9f\x9a\x82"},
        {"a\xff" "b", "a" + r + "b"},
        {"\xf5\x80\x80", r + r + r},
        {"\xc0\xaf", r + r},
        {"\xed\xa0\x80", r + r + r},
        {"\xf4\x90\x80\x80", r + r + r + r},
        {"cut \xe2\x82", "cut " + r + r},
        {std::string("nul\0in", 6), std::string("nul\0in", 6)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::ValidUtf8(c.text), c.valid) << c.text;
        // IsUtf8 must be true exactly where ValidUtf8 changes nothing, which holds the two
        // functions to one rule.
        EXPECT_EQ(engine::IsUtf8(c.text), c.text == c.valid) << c.text;
    }
}

}  // namespace
