// Run by the build: fails, naming each one, when a picture the content asks for has no row in
// the picture table. Usage: check_pictures TABLE LOC_FOLDER STAMP (the stamp is written when
// everything has its picture).

#include "content/PictureNames.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: check_pictures TABLE LOC_FOLDER STAMP\n";
        return 2;
    }
    const auto rows = content::ReadPictureTable(argv[1]);
    int missing = 0;
    for (const auto& name : content::PictureNamesInUse(argv[2])) {
        if (rows.count(name.atlas + "/" + name.sprite)) continue;
        std::cerr << argv[1] << ": no picture for " << name.atlas << "/" << name.sprite << " (asked for by " << name.why
                  << "); add a row, or take the word out of its list\n";
        ++missing;
    }
    if (missing > 0) return 1;
    std::ofstream(argv[3]) << "ok\n";
    return 0;
}
