/*
 * Checks that enumeration names and numbers stay as the content expects them. One test converts
 * names there and back for a list of enumerations, a second compares chosen values with literal
 * names and numbers, and a third covers name counts, unknown names and undefined numbers.
 */
#include "core/Enums.h"

#include <gtest/gtest.h>

using namespace quarn::enums;

namespace {

// Round trip of every value of an enumeration through its name.
template <NamedEnum E>
void ExpectRoundTrip(const char* enumeration) {
    // Two values sharing one name would fail here too, since FromString can return just one of
    // them for it.
    for (const E value : Values<E>()) {
        const auto name = ToString(value);
        EXPECT_EQ(FromString<E>(name), value) << enumeration << "." << name;
    }
}

TEST(Enums, NamesRoundTripForEveryEnumeration) {
    // The string serves only the failure message; the template argument selects the enumeration.
    ExpectRoundTrip<GameDifficulty>("GameDifficulty");
    ExpectRoundTrip<LetterloopTaskType>("LetterloopTaskType");
    ExpectRoundTrip<NumberloopTaskType>("NumberloopTaskType");
    ExpectRoundTrip<Letters>("Letters");
    ExpectRoundTrip<PhoneticFinnishLetters>("PhoneticFinnishLetters");
    ExpectRoundTrip<RussianLetters>("RussianLetters");
    ExpectRoundTrip<Images>("Images");
    ExpectRoundTrip<WhatWordImages>("WhatWordImages");
    ExpectRoundTrip<WhichWordImages>("WhichWordImages");
    ExpectRoundTrip<AnimalType>("AnimalType");
    ExpectRoundTrip<GiftType>("GiftType");
    ExpectRoundTrip<TobbuAnimationTriggers>("TobbuAnimationTriggers");
}

// A value as the code sees it: its name and number, beside what the content expects.
struct Named {
    // Plain string and int, so that values of unrelated enumeration types fit into one array of
    // cases.
    std::string name;
    int value;
    template <NamedEnum E>
    explicit Named(E e) : name(ToString(e)), value(static_cast<int>(e)) {}
};

TEST(Enums, ValuesAndNamesAreThoseTheContentUses) {
    struct Case {
        Named actual;
        const char* name;
        int value;
    };
    // The numbers do not follow the alphabet: in Letters, Z is 25 and W is 26, so a number cannot
    // be worked out from the character.
    const Case cases[] = {
        {Named(GameDifficulty::Hard), "Hard", 3},
        {Named(LetterloopTaskType::None), "None", -1},
        {Named(LetterloopTaskType::PhonicWhatWordTask), "PhonicWhatWordTask", 8},
        {Named(NumberloopTaskType::Station), "Station", 8},
        {Named(Letters::U), "U", 5},
        {Named(Letters::N), "N", 12},
        {Named(Letters::Z), "Z", 25},
        {Named(Letters::W), "W", 26},
        {Named(PhoneticFinnishLetters::M), "M", 19},
        {Named(PhoneticFinnishLetters::S), "S", 22},
        {Named(RussianLetters::z1), "z1", 26},
        {Named(Images::DONKEY), "DONKEY", 29},
        {Named(WhatWordImages::DRUM), "DRUM", 20},
        {Named(WhichWordImages::WOLF), "WOLF", 36},
        {Named(AnimalType::Bear), "Bear", 0},
        {Named(AnimalType::Zebra), "Zebra", 9},
        {Named(GiftType::Teddybear), "Teddybear", 18},
        {Named(TobbuAnimationTriggers::FailTrigger), "FailTrigger", 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual.name, c.name);
        EXPECT_EQ(c.actual.value, c.value) << c.name;
    }
}

TEST(Enums, CountsUnknownNamesAndUndefinedValues) {
    // Teddybear, at 18, still lies below this bound.
    EXPECT_EQ(NameCount<GiftType>(), 19);  // the shop's exclusive upper bound, None included
    EXPECT_EQ(NameCount<Letters>(), 26);
    EXPECT_EQ(NameCount<PhoneticFinnishLetters>(), 22);
    EXPECT_EQ(NameCount<WhichWordImages>(), 36);
    EXPECT_EQ(FromString<GiftType>("robot"), std::nullopt);  // names are exact
    EXPECT_EQ(FromString<GiftType>("Robot"), GiftType::Robot);
    // A number without a name gives its digits as text.
    EXPECT_EQ(ToString(static_cast<GiftType>(42)), "42");
    // The numbers of Letters leave out 0, so a zero-initialised value is not a letter.
    EXPECT_FALSE(IsDefined(static_cast<Letters>(0)));
    EXPECT_TRUE(IsDefined(Letters::A));
}

}  // namespace
