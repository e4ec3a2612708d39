#include "content/letters/tasks/TaskSprites.h"

#include "core/Enums.h"
#include "engine/io/Resources.h"
#include "engine/text/Utf8Text.h"
#include "letters/tasks/Converters.h"

#include <algorithm>

namespace content {
namespace {

template <typename E>
void AppendNames(std::vector<std::string>& names) {
    for (const auto& entry : quarn::enums::EnumNames<E>::entries) names.emplace_back(entry.second);
}

void SortUnique(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
}

// What a letter's picture reads: the Cyrillic letter of a Russian name ("c1" is в), the Nordic
// letter of a Nordic one ("AE" is ä), a Latin letter itself; always in lower case, as the
// tasks write the letters they ask for, so a task shows and asks in one case.
std::string AlphabetCaption(const std::string& name) {
    const bool russian = !name.empty() && name[0] >= 'a' && name[0] <= 'z';
    return engine::utf8::ToLower(letters::Converters::FilenameToLetter(name, russian ? "RU" : "FI"));
}

}  // namespace

std::vector<std::string> AlphabetSpriteNames() {
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
    for (const char* nordic : {"AE", "OE", "AO", "UY", "EO", "EA", "EI", "BO", "UA"}) names.emplace_back(nordic);
    for (char c = 'a'; c <= 'z'; ++c) names.push_back(std::string(1, c) + "1");
    for (char c = 'a'; c <= 'g'; ++c) names.push_back(std::string("z") + c);
    SortUnique(names);
    return names;
}

std::vector<std::string> WordPictureNames() {
    std::vector<std::string> names;
    AppendNames<quarn::enums::Images>(names);
    AppendNames<quarn::enums::WhatWordImages>(names);
    AppendNames<quarn::enums::WhichWordImages>(names);
    SortUnique(names);
    return names;
}

std::vector<std::string> MemoryCardSpriteNames() {
    // The texts of the card kinds (A_WORD_TEXT ... P_WORD_TEXT) in EN, FI, RU and JA.
    std::vector<std::string> names{
        "A_apple", "E_egg", "B_ball", "D_dog", "K_kite", "L_lion", "S_sun", "T_tree", "P_pig",
        "A_apina", "E_etana", "B_banaani", "D_delfiini", "K_kissa", "L_lammas", "S_sieni", "T_tiikeri", "P_pallo",
        "а_арбуз", "е_енот", "б_банан", "д_дом", "к_кот", "л_лиса", "с_слон", "т_тигр", "п_попугай",
        "A_ari", "E_ebi", "B_budou", "D_dango", "K_kani", "L_lemon", "S_sakana", "T_tori", "P_pan",
    };
    SortUnique(names);
    return names;
}

std::vector<std::string> TaskPartNames() { return {"LetterSlot"}; }

const engine::SpriteAtlas& RegisterAlphabetAtlas(engine::Engine& engine) {
    return engine.resources().RegisterAtlas(kAlphabetAtlas, AlphabetSpriteNames(), {220, 220}, AlphabetCaption);
}

const engine::SpriteAtlas& RegisterWordPicturesAtlas(engine::Engine& engine) {
    return engine.resources().RegisterAtlas(kWordPicturesAtlas, WordPictureNames(), {420, 420});
}

const engine::SpriteAtlas& RegisterMemoryCardAtlas(engine::Engine& engine) {
    return engine.resources().RegisterAtlas(kMemoryCardAtlas, MemoryCardSpriteNames(), {260, 340});
}

const engine::SpriteAtlas& RegisterCardBackAtlas(engine::Engine& engine) {
    return engine.resources().RegisterAtlas(kCardBackAtlas, {"CardBack"}, {220, 265});
}

const engine::SpriteAtlas& RegisterTaskPartsAtlas(engine::Engine& engine) {
    return engine.resources().RegisterAtlas(kTaskPartsAtlas, TaskPartNames(), {280, 280});
}

}  // namespace content
