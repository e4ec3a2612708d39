#pragma once
// The enumerations shared by both games. Their value names double as resource names, sprite
// names and localisation keys, so they are spelt exactly as the content names them and are
// turned into text only through ToString / FromString below.
//
//   auto key = "TaskDescription_" + quarn::enums::ToString(LetterloopTaskType::WhatWordTask);
//   auto gift = quarn::enums::FromString<GiftType>("Robot");       // std::optional<GiftType>
//   int bound = quarn::enums::NameCount<GiftType>();                // 19, None included

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quarn::enums {

enum class GameDifficulty : std::int32_t { Easy = 1, Medium = 2, Hard = 3 };

enum class LetterloopTaskType : std::int32_t {
    None = -1,
    WhichLetterTask = 1,
    TouchLetterTask = 2,
    MemoryTask = 3,
    WhatWordTask = 4,
    DragLettersTask = 5,
    WhichWordTask = 6,
    Shop = 7,
    PhonicWhatWordTask = 8,
};

enum class NumberloopTaskType : std::int32_t {
    None = -1,
    CompareTask = 1,
    PuzzleTask = 2,
    CalculationTask = 3,
    ArrangeTask = 4,
    CountTask = 5,
    BalloonTapTask = 6,
    PairsTask = 7,
    Station = 8,
};

// Latin letters, vowels first: 1..5 are the vowels, 1..25 all but W.
enum class Letters : std::int32_t { A = 1, I, E, O, U, Y, B, F, J, D, T, N, L, P, V, G, K, H, C, M, R, Q, S, X, Z, W };

// Letters of the Finnish phonic mode.
enum class PhoneticFinnishLetters : std::int32_t { A = 1, I, E, O, U, Y, B, F, J, D, T, N, L, P, V, G, K, H, M, R, Q, S };

// File names of the Cyrillic letters, in alphabetical order of the Latin letter.
enum class RussianLetters : std::int32_t {
    a1 = 1, b1, c1, d1, e1, f1, g1, h1, i1, j1, k1, l1, m1, n1, o1, p1, q1, r1, s1, t1, u1, v1, w1, x1, y1, z1
};

enum class Images : std::int32_t {
    DRESS = 1, SKIRT, TABLE, CARPET, MOUSE, PANDA, HORSE, TIGER, SHEEP, WHALE, MONKEY, RABBIT, TRAIN, GUITAR,
    VIOLIN, RHINO, CAMEL, JACKET, ZEBRA, PIANO, KOALA, CARROT, BANANA, FLOWER, CLOWN, TURTLE, CHAIR, CHEESE, DONKEY
};

enum class WhatWordImages : std::int32_t {
    COW = 1, DOG, CAMEL, IGLOO, SHEEP, DUCK, GOAT, WHALE, TRAIN, ZEBRA, MOUSE, CAT, WOLF, OWL, LION, BEAR, BOAT,
    FISH, ICE, DRUM
};

enum class WhichWordImages : std::int32_t {
    DRUM = 1, DUCK, FISH, KOALA, GOAT, GORILLA, GUITAR, HIPPO, HORSE, ICE, IGLOO, JACKET, LION, MONKEY, OWL, PANDA,
    PEACOCK, QUEEN, RABBIT, SHEEP, TIGER, ANT, BEAR, BOAT, BUFFALO, BUS, CAMEL, CAT, COW, DOG, DOLPHIN, TRAIN, ZEBRA,
    VIOLIN, WHALE, WOLF
};

enum class AnimalType : std::int32_t { None = -1, Bear = 0, Cat, Dog, Giraffe, Horse, Lion, Monkey, Panda, Sheep, Zebra };

// The value name is the gift's sprite name.
enum class GiftType : std::int32_t {
    None = -1, Camera = 1, Car, Chocolate, Crane, Dessert, Dinosaur, Dog, Doll, Dolphin, Football, Gingerbread,
    Helicopter, Icecream, Octopus, Phone, Robot, Sheep, Teddybear
};

// The character's animation trigger names.
enum class TobbuAnimationTriggers : std::int32_t { HappyTrigger = 1, PartyTrigger, CheerTrigger, FailTrigger };

// --- Names. EnumNames<E>::entries lists every value with its name, in declaration order.

template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = requires { EnumNames<E>::entries; };

template <NamedEnum E>
constexpr int NameCount() {
    return static_cast<int>(EnumNames<E>::entries.size());
}

// The values in declaration order.
template <NamedEnum E>
constexpr auto Values() {
    std::array<E, EnumNames<E>::entries.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = EnumNames<E>::entries[i].first;
    return values;
}

// The value's name; an undefined value gives its number as text.
template <NamedEnum E>
std::string ToString(E value) {
    for (const auto& [v, name] : EnumNames<E>::entries)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<std::int32_t>(value));
}

// The value of that name (exact spelling); none for an unknown name.
template <NamedEnum E>
constexpr std::optional<E> FromString(std::string_view name) {
    for (const auto& [v, n] : EnumNames<E>::entries)
        if (n == name) return v;
    return std::nullopt;
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
    for (const auto& entry : EnumNames<E>::entries)
        if (entry.first == value) return true;
    return false;
}

}  // namespace quarn::enums

#include "core/EnumNames.inl"
