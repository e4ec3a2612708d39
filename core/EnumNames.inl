#pragma once
// Name tables of the shared enumerations (included by core/Enums.h).

namespace quarn::enums {

template <>
struct EnumNames<GameDifficulty> {
    using E = GameDifficulty;
    static constexpr std::array<std::pair<E, std::string_view>, 3> entries{{
        {E::Easy, "Easy"}, {E::Medium, "Medium"}, {E::Hard, "Hard"},
    }};
};

template <>
struct EnumNames<LetterloopTaskType> {
    using E = LetterloopTaskType;
    static constexpr std::array<std::pair<E, std::string_view>, 9> entries{{
        {E::None, "None"}, {E::WhichLetterTask, "WhichLetterTask"}, {E::TouchLetterTask, "TouchLetterTask"},
        {E::MemoryTask, "MemoryTask"}, {E::WhatWordTask, "WhatWordTask"},
        {E::DragLettersTask, "DragLettersTask"}, {E::WhichWordTask, "WhichWordTask"}, {E::Shop, "Shop"},
        {E::PhonicWhatWordTask, "PhonicWhatWordTask"},
    }};
};

template <>
struct EnumNames<NumberloopTaskType> {
    using E = NumberloopTaskType;
    static constexpr std::array<std::pair<E, std::string_view>, 9> entries{{
        {E::None, "None"}, {E::CompareTask, "CompareTask"}, {E::PuzzleTask, "PuzzleTask"},
        {E::CalculationTask, "CalculationTask"}, {E::ArrangeTask, "ArrangeTask"}, {E::CountTask, "CountTask"},
        {E::BalloonTapTask, "BalloonTapTask"}, {E::PairsTask, "PairsTask"}, {E::Station, "Station"},
    }};
};

template <>
struct EnumNames<Letters> {
    using E = Letters;
    static constexpr std::array<std::pair<E, std::string_view>, 26> entries{{
        {E::A, "A"}, {E::I, "I"}, {E::E, "E"}, {E::O, "O"}, {E::U, "U"}, {E::Y, "Y"}, {E::B, "B"},
        {E::F, "F"}, {E::J, "J"}, {E::D, "D"}, {E::T, "T"}, {E::N, "N"}, {E::L, "L"}, {E::P, "P"},
        {E::V, "V"}, {E::G, "G"}, {E::K, "K"}, {E::H, "H"}, {E::C, "C"}, {E::M, "M"}, {E::R, "R"},
        {E::Q, "Q"}, {E::S, "S"}, {E::X, "X"}, {E::Z, "Z"}, {E::W, "W"},
    }};
};

template <>
struct EnumNames<PhoneticFinnishLetters> {
    using E = PhoneticFinnishLetters;
    static constexpr std::array<std::pair<E, std::string_view>, 22> entries{{
        {E::A, "A"}, {E::I, "I"}, {E::E, "E"}, {E::O, "O"}, {E::U, "U"}, {E::Y, "Y"}, {E::B, "B"},
        {E::F, "F"}, {E::J, "J"}, {E::D, "D"}, {E::T, "T"}, {E::N, "N"}, {E::L, "L"}, {E::P, "P"},
        {E::V, "V"}, {E::G, "G"}, {E::K, "K"}, {E::H, "H"}, {E::M, "M"}, {E::R, "R"}, {E::Q, "Q"},
        {E::S, "S"},
    }};
};

template <>
struct EnumNames<RussianLetters> {
    using E = RussianLetters;
    static constexpr std::array<std::pair<E, std::string_view>, 26> entries{{
        {E::a1, "a1"}, {E::b1, "b1"}, {E::c1, "c1"}, {E::d1, "d1"}, {E::e1, "e1"}, {E::f1, "f1"},
        {E::g1, "g1"}, {E::h1, "h1"}, {E::i1, "i1"}, {E::j1, "j1"}, {E::k1, "k1"}, {E::l1, "l1"},
        {E::m1, "m1"}, {E::n1, "n1"}, {E::o1, "o1"}, {E::p1, "p1"}, {E::q1, "q1"}, {E::r1, "r1"},
        {E::s1, "s1"}, {E::t1, "t1"}, {E::u1, "u1"}, {E::v1, "v1"}, {E::w1, "w1"}, {E::x1, "x1"},
        {E::y1, "y1"}, {E::z1, "z1"},
    }};
};

template <>
struct EnumNames<Images> {
    using E = Images;
    static constexpr std::array<std::pair<E, std::string_view>, 29> entries{{
        {E::DRESS, "DRESS"}, {E::SKIRT, "SKIRT"}, {E::TABLE, "TABLE"}, {E::CARPET, "CARPET"},
        {E::MOUSE, "MOUSE"}, {E::PANDA, "PANDA"}, {E::HORSE, "HORSE"}, {E::TIGER, "TIGER"},
        {E::SHEEP, "SHEEP"}, {E::WHALE, "WHALE"}, {E::MONKEY, "MONKEY"}, {E::RABBIT, "RABBIT"},
        {E::TRAIN, "TRAIN"}, {E::GUITAR, "GUITAR"}, {E::VIOLIN, "VIOLIN"}, {E::RHINO, "RHINO"},
        {E::CAMEL, "CAMEL"}, {E::JACKET, "JACKET"}, {E::ZEBRA, "ZEBRA"}, {E::PIANO, "PIANO"},
        {E::KOALA, "KOALA"}, {E::CARROT, "CARROT"}, {E::BANANA, "BANANA"}, {E::FLOWER, "FLOWER"},
        {E::CLOWN, "CLOWN"}, {E::TURTLE, "TURTLE"}, {E::CHAIR, "CHAIR"}, {E::CHEESE, "CHEESE"},
        {E::DONKEY, "DONKEY"},
    }};
};

template <>
struct EnumNames<WhatWordImages> {
    using E = WhatWordImages;
    static constexpr std::array<std::pair<E, std::string_view>, 20> entries{{
        {E::COW, "COW"}, {E::DOG, "DOG"}, {E::CAMEL, "CAMEL"}, {E::IGLOO, "IGLOO"}, {E::SHEEP, "SHEEP"},
        {E::DUCK, "DUCK"}, {E::GOAT, "GOAT"}, {E::WHALE, "WHALE"}, {E::TRAIN, "TRAIN"}, {E::ZEBRA, "ZEBRA"},
        {E::MOUSE, "MOUSE"}, {E::CAT, "CAT"}, {E::WOLF, "WOLF"}, {E::OWL, "OWL"}, {E::LION, "LION"},
        {E::BEAR, "BEAR"}, {E::BOAT, "BOAT"}, {E::FISH, "FISH"}, {E::ICE, "ICE"}, {E::DRUM, "DRUM"},
    }};
};

template <>
struct EnumNames<WhichWordImages> {
    using E = WhichWordImages;
    static constexpr std::array<std::pair<E, std::string_view>, 36> entries{{
        {E::DRUM, "DRUM"}, {E::DUCK, "DUCK"}, {E::FISH, "FISH"}, {E::KOALA, "KOALA"}, {E::GOAT, "GOAT"},
        {E::GORILLA, "GORILLA"}, {E::GUITAR, "GUITAR"}, {E::HIPPO, "HIPPO"}, {E::HORSE, "HORSE"},
        {E::ICE, "ICE"}, {E::IGLOO, "IGLOO"}, {E::JACKET, "JACKET"}, {E::LION, "LION"}, {E::MONKEY, "MONKEY"},
        {E::OWL, "OWL"}, {E::PANDA, "PANDA"}, {E::PEACOCK, "PEACOCK"}, {E::QUEEN, "QUEEN"},
        {E::RABBIT, "RABBIT"}, {E::SHEEP, "SHEEP"}, {E::TIGER, "TIGER"}, {E::ANT, "ANT"}, {E::BEAR, "BEAR"},
        {E::BOAT, "BOAT"}, {E::BUFFALO, "BUFFALO"}, {E::BUS, "BUS"}, {E::CAMEL, "CAMEL"}, {E::CAT, "CAT"},
        {E::COW, "COW"}, {E::DOG, "DOG"}, {E::DOLPHIN, "DOLPHIN"}, {E::TRAIN, "TRAIN"}, {E::ZEBRA, "ZEBRA"},
        {E::VIOLIN, "VIOLIN"}, {E::WHALE, "WHALE"}, {E::WOLF, "WOLF"},
    }};
};

template <>
struct EnumNames<AnimalType> {
    using E = AnimalType;
    static constexpr std::array<std::pair<E, std::string_view>, 11> entries{{
        {E::None, "None"}, {E::Bear, "Bear"}, {E::Cat, "Cat"}, {E::Dog, "Dog"}, {E::Giraffe, "Giraffe"},
        {E::Horse, "Horse"}, {E::Lion, "Lion"}, {E::Monkey, "Monkey"}, {E::Panda, "Panda"},
        {E::Sheep, "Sheep"}, {E::Zebra, "Zebra"},
    }};
};

template <>
struct EnumNames<GiftType> {
    using E = GiftType;
    static constexpr std::array<std::pair<E, std::string_view>, 19> entries{{
        {E::None, "None"}, {E::Camera, "Camera"}, {E::Car, "Car"}, {E::Chocolate, "Chocolate"},
        {E::Crane, "Crane"}, {E::Dessert, "Dessert"}, {E::Dinosaur, "Dinosaur"}, {E::Dog, "Dog"},
        {E::Doll, "Doll"}, {E::Dolphin, "Dolphin"}, {E::Football, "Football"},
        {E::Gingerbread, "Gingerbread"}, {E::Helicopter, "Helicopter"}, {E::Icecream, "Icecream"},
        {E::Octopus, "Octopus"}, {E::Phone, "Phone"}, {E::Robot, "Robot"}, {E::Sheep, "Sheep"},
        {E::Teddybear, "Teddybear"},
    }};
};

template <>
struct EnumNames<TobbuAnimationTriggers> {
    using E = TobbuAnimationTriggers;
    static constexpr std::array<std::pair<E, std::string_view>, 4> entries{{
        {E::HappyTrigger, "HappyTrigger"}, {E::PartyTrigger, "PartyTrigger"},
        {E::CheerTrigger, "CheerTrigger"}, {E::FailTrigger, "FailTrigger"},
    }};
};

}  // namespace quarn::enums
