/*
 * Gathers each picture the content can ask for as an atlas, a sprite and a reason, and separately
 * reads the names that have a row in the picture table. The requests come from enum names, from
 * fixed lists and from the texts of the localisation tables. The check program joins atlas and
 * sprite with a slash and looks the result up among the rows, so both sides must spell names
 * identically, letter case included.
 */
#include "content/PictureNames.h"

#include "content/Controls.h"
#include "content/letters/GiftAtlas.h"
#include "content/letters/tasks/TaskSprites.h"
#include "core/Enums.h"
#include "engine/text/PoFile.h"
#include "letters/tasks/MemoryCardType.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace content {
namespace {

// The enum needs a None value, which stands for no picture and is left out.
template <typename E>
void AddEnumNames(std::vector<PictureName>& names, const char* atlas, const char* why) {
    for (const auto& entry : quarn::enums::EnumNames<E>::entries)
        if (entry.first != E::None) names.push_back({atlas, std::string(entry.second), why});
}

// Takes all entries, with no test for None, so a None entry added to one of these enums would need
// a picture too.
template <typename E>
void AddWordNames(std::vector<PictureName>& names, const char* why) {
    for (const auto& entry : quarn::enums::EnumNames<E>::entries)
        names.push_back({kWordPicturesAtlas, std::string(entry.second), why});
}

// Empty parts are dropped, so "cat,,dog," gives cat and dog. Spaces are kept: "cat, dog" gives
// "cat" and " dog".
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

}  // namespace

// Duplicates stay in the list: a word used by two languages appears once for each, with its own
// reason, so a missing picture is reported for every place that asks for it.
std::vector<PictureName> PictureNamesInUse(const std::filesystem::path& locFolder) {
    std::vector<PictureName> names;
    AddWordNames<quarn::enums::WhatWordImages>(names, "WhatWordImages");
    AddWordNames<quarn::enums::WhichWordImages>(names, "WhichWordImages");
    AddEnumNames<quarn::enums::GiftType>(names, kGiftAtlas, "GiftType");
    AddEnumNames<quarn::enums::AnimalType>(names, "NumberloopAnimals", "AnimalType");
    // Each animal seated on the train has a picture of its own, "<animal>_sit".
    for (const auto& entry : quarn::enums::EnumNames<quarn::enums::AnimalType>::entries)
        if (entry.first != quarn::enums::AnimalType::None)
            names.push_back({"NumberloopAnimals", std::string(entry.second) + "_sit", "AnimalType, seated"});
    for (const char* platform : {"Platform0", "Platform1", "Platform2", "Platform3"})
        names.push_back({"NumberloopStations", platform, "station looks"});
    // The food kinds of the numbers game's count task, each the sprite of its picture.
    for (const char* food : {"apples", "cakes", "candies", "chocolates", "icecreams", "strawberries"})
        names.push_back({"NumberloopTaskObjects", food, "count task food"});
    // These names come from the tasks' own list, so a part added there is checked without a change
    // here.
    for (const auto& part : TaskPartNames()) names.push_back({kTaskPartsAtlas, part, "letters tasks' parts"});
    names.push_back({kCardBackAtlas, "CardBack", "memory cards' back"});
    // The controls' shapes (Controls.h).
    for (const char* shape : {"Button", "Panel", "Field"}) names.push_back({kControlsAtlas, shape, "control shape"});

    std::vector<std::filesystem::path> tables;
    // With the error code, a folder that can't be opened gives an empty iteration instead of an
    // exception, and the result then holds just the names added above.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(locFolder, error))
        if (entry.path().extension() == ".po") tables.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the order of the result, and so of the check's
    // messages, the same between runs.
    std::sort(tables.begin(), tables.end());
    for (const auto& file : tables) {
        const auto table = engine::ReadPoFile(file);
        const auto section = table.find("Letterloop");
        // A table without this section has no words or cards to add, and a list or card text
        // absent from a section is passed over in the same way.
        if (section == table.end()) continue;
        const std::string language = file.filename().string();
        for (const char* difficulty : {"Easy", "Medium", "Hard"}) {
            // For "Easy" the key is DragLetters_Easy_Options, which also goes into the reason
            // after the file's name.
            const std::string key = std::string("DragLetters_") + difficulty + "_Options";
            const auto list = section->second.find(key);
            if (list == section->second.end()) continue;
            for (const auto& word : SplitAtCommas(list->second))
                names.push_back({kWordPicturesAtlas, word, language + " " + key});
        }
        for (const auto card : letters::kMemoryCardTypeNames) {
            const auto text = section->second.find(card);
            // The translated text is itself the sprite's name, so changing a card's text in a
            // table also changes which picture is needed.
            if (text != section->second.end())
                names.push_back({kMemoryCardAtlas, text->second, language + " " + std::string(card)});
        }
    }
    return names;
}

std::set<std::string> ReadPictureTable(const std::filesystem::path& table) {
    std::set<std::string> rows;
    std::ifstream in(table);
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(" \t\r");
        // Blank lines and comments are skipped, even indented ones; counting the carriage return
        // as blank covers empty lines with Windows line endings.
        if (first == std::string::npos || line[first] == '#') continue;
        const auto tab = line.find('\t');
        // A row needs a name before its first tab. "Controls/Button", a tab and a source gives
        // "Controls/Button"; the rest of the line is not looked at.
        if (tab == std::string::npos || tab == 0) continue;
        rows.insert(line.substr(0, tab));
    }
    return rows;
}

}  // namespace content
