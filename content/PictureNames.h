#pragma once
// The pictures of things the content can ask for, and the table that says where each comes from
// (pictures/pictures.tsv: atlas/sprite, then a Noto emoji code or one of our drawings). The
// build runs content/check on them and fails on a name without a row, so no child meets a
// placeholder card where a picture belongs.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace content {

struct PictureName {
    std::string atlas;
    std::string sprite;
    std::string why;  // where the content asks for it ("FI.po DragLetters_Easy_Options")
};

// Every word picture (the word-picture names and each language's drag-letters words), memory
// card (each language's card texts), gift, numbers-game animal and food, the letters tasks'
// drawn parts and the controls' shapes.
// Reads the localisation tables <locFolder>/*.po.
std::vector<PictureName> PictureNamesInUse(const std::filesystem::path& locFolder);

// The "atlas/sprite" names of the table's rows; a missing file gives none.
std::set<std::string> ReadPictureTable(const std::filesystem::path& table);

}  // namespace content
