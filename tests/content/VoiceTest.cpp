// What the voice says: the phonic clips are sounds, not letter names (each script line is fed to
// espeak-ng, which tells the phonemes it speaks), and a task's spoken description says what its
// written one says.

#include "engine/text/PoFile.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = LEARNAPP_SOURCE_CONTENT;

// The clips of a voice script by name (the later line wins, as the clip generator does).
std::map<std::string, std::string> ReadScript(const fs::path& script) {
    std::map<std::string, std::string> clips;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        clips[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return clips;
}

// The phonemes espeak-ng speaks for the text, in its own notation, without stress marks.
std::string SpokenPhonemes(const std::string& voice, const std::string& text) {
    const fs::path input = fs::temp_directory_path() / ("learnapp-voice-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(input) << text;
    const std::string command = "espeak-ng -q -x -v " + voice + " -f '" + input.string() + "' 2>/dev/null";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
        ::pclose(pipe);
    }
    fs::remove(input);
    std::string phonemes;
    for (char c : out)
        if (c != '\'' && c != ',' && c != '%' && c != ' ' && c != '\n' && c != '_') phonemes += c;
    return phonemes;
}

struct PhonicCase {
    const char* language;
    const char* voice;
    std::vector<std::pair<const char*, const char*>> sounds;  // letter (file name), phonemes
};

// The sound of each letter, as a child learns it: vowels short, long consonants held, the
// others with a short vowel after them. English C and K share a sound; so do Finnish C, K and Q,
// and V and W. English R is held as the r-coloured vowel: espeak-ng cannot hold a bare r.
const std::vector<PhonicCase> kPhonicCases{
    {"EN", "en-us",
     {{"A", "a"},   {"B", "b@"}, {"C", "k@"}, {"D", "d@"},  {"E", "E"},  {"F", "f:"},  {"G", "g@"},
      {"H", "h@"},  {"I", "I"},  {"J", "dZ@"}, {"K", "k@"}, {"L", "l:"}, {"M", "m:"},  {"N", "n:"},
      {"O", "0"},   {"P", "p@"}, {"Q", "kw@"}, {"R", "3:"}, {"S", "s:"}, {"T", "t@"},  {"U", "V"},
      {"V", "v:"},  {"W", "w@"}, {"X", "ks"},  {"Y", "j@"}, {"Z", "z:"}}},
    {"FI", "fi",
     {{"A", "a"},  {"B", "bY"}, {"C", "kY"}, {"D", "dY"}, {"E", "e"},  {"F", "f:"}, {"G", "gY"}, {"H", "h:"},
      {"I", "i"},  {"J", "j:"}, {"K", "kY"}, {"L", "l:"}, {"M", "m:"}, {"N", "n:"}, {"O", "o"},  {"P", "pY"},
      {"Q", "kY"}, {"R", "r:"}, {"S", "s:"}, {"T", "tY"}, {"U", "u"},  {"V", "v:"}, {"W", "v:"}, {"X", "ks"},
      {"Y", "y"},  {"Z", "ts"}, {"ae", "&"}, {"oe", "Y"}, {"ao", "o"}}},
};

// A sound held by repeating it ([[m:m:]]: espeak-ng says a lone [[m:]] as a click) reads as the
// one held sound: "m:mm" is "m:".
std::string Held(const std::string& phonemes) {
    static const std::regex repeated("([A-Za-z])(:?\\1)+:?");
    return std::regex_replace(phonemes, repeated, "$1:");
}

class PhonicClips : public ::testing::TestWithParam<PhonicCase> {};

TEST_P(PhonicClips, EveryLetterClipSpeaksTheLettersSound) {
    const auto& c = GetParam();
    const auto clips = ReadScript(kSource / "Audio" / "Letterloop" / (std::string(c.language) + ".tsv"));
    for (const auto& [letter, phonemes] : c.sounds) {
        const auto line = clips.find(std::string("ph_") + letter);
        ASSERT_NE(line, clips.end()) << "ph_" << letter;
        EXPECT_EQ(Held(SpokenPhonemes(c.voice, line->second)), phonemes)
            << c.language << " ph_" << letter << " (\"" << line->second << "\") is not the sound of its letter";
    }
    int phonic = 0;
    for (const auto& [name, text] : clips) phonic += name.rfind("ph_", 0) == 0;
    EXPECT_EQ(phonic, static_cast<int>(c.sounds.size())) << "a phonic clip without a row in this table";
}

TEST(PhonicClips, ALetterNameIsNotASound) {
    // What the clips said before they were written as phonemes: "fff" is read as three "ef"s.
    EXPECT_NE(SpokenPhonemes("en-us", "fff"), "f:");
    EXPECT_NE(SpokenPhonemes("en-us", "ih"), "I");
}

INSTANTIATE_TEST_SUITE_P(EnglishAndFinnish, PhonicClips, ::testing::ValuesIn(kPhonicCases),
                         [](const auto& param) { return std::string(param.param.language); });

// Case, blanks and punctuation (Latin, Cyrillic and Japanese) do not count.
std::string Folded(const std::string& text) {
    utf8proc_uint8_t* folded = nullptr;
    const auto length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.c_str()), 0, &folded,
                                     static_cast<utf8proc_option_t>(UTF8PROC_NULLTERM | UTF8PROC_CASEFOLD |
                                                                    UTF8PROC_COMPOSE));
    std::string kept;
    if (length < 0) return text;
    std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(folded, &std::free);
    for (utf8proc_ssize_t i = 0; i < length;) {
        utf8proc_int32_t codepoint = 0;
        const auto size = utf8proc_iterate(folded + i, length - i, &codepoint);
        if (size <= 0) break;
        const auto category = utf8proc_category(codepoint);
        const bool punctuation = category >= UTF8PROC_CATEGORY_PC && category <= UTF8PROC_CATEGORY_PO;
        const bool blank = category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP;
        if (!punctuation && !blank) kept.append(reinterpret_cast<const char*>(folded + i), static_cast<std::size_t>(size));
        i += size;
    }
    return kept;
}

// A spoken description says its written text; where the text names the letter ({0}), the
// letter's own clip follows the description, so the description says the rest: the part before
// the letter, or, when the letter comes first (Japanese), the part after it.
void ExpectSaysTheText(const std::string& clip, const std::string& text, const std::string& where) {
    const auto placeholder = text.find("{0}");
    if (placeholder == std::string::npos) {
        EXPECT_EQ(Folded(clip), Folded(text)) << where;
        return;
    }
    const auto before = Folded(text.substr(0, placeholder));
    const auto after = Folded(text.substr(placeholder + 3));
    const auto spoken = Folded(clip);
    if (!before.empty()) {
        EXPECT_EQ(spoken, before) << where << ": the clip must say \"" << text.substr(0, placeholder) << "\"";
        EXPECT_TRUE(after.empty()) << where << ": the text goes on after the letter";
    } else {
        EXPECT_TRUE(spoken.size() >= after.size() && spoken.compare(spoken.size() - after.size(), after.size(), after) == 0)
            << where << ": the clip \"" << clip << "\" must end with \"" << text.substr(placeholder + 3) << "\"";
    }
}

// The description clips (and the repeat button's clip of the same task) and their texts.
const std::vector<std::pair<const char*, const char*>> kDescriptions{
    {"TaskDescription_WhichLetter", "WhichLetter_TaskDescription"},
    {"TaskDescription_WhichLetterTask", "WhichLetter_TaskDescription"},
    {"TaskDescription_PhonicWhichLetter", "WhichLetter_Phonic_TaskDescription"},
    {"TaskDescription_TouchLetter", "TouchLetter_TaskDescription"},
    {"TaskDescription_TouchLetterTask", "TouchLetter_TaskDescription"},
    {"TaskDescription_PhonicTouchLetter", "TouchLetter_Phonic_TaskDescription"},
    {"TaskDescription_WhatWord", "WhatWord_TaskDescription"},
    {"TaskDescription_WhatWordTask", "WhatWord_TaskDescription"},
    {"TaskDescription_PhonicWhatWord", "WhatWord_Phonic_TaskDescription"},
    {"TaskDescription_PhonicWhatWordTask", "WhatWord_Phonic_TaskDescription"},
    {"TaskDescription_WhichWord", "WhichWord_TaskDescription"},
    {"TaskDescription_WhichWordTask", "WhichWord_TaskDescription"},
    {"TaskDescription_PhonicWhichWord", "WhichWord_Phonic_TaskDescription"},
    {"TaskDescription_DragLetters", "DragLetters_TaskDescription"},
    {"TaskDescription_DragLettersTask", "DragLetters_TaskDescription"},
    {"TaskDescription_PhonicDragLetters", "DragLetters_Phonic_TaskDescription"},
    {"TaskDescription_MemoryTask", "Memory_TaskDescription"},
};

class SpokenDescriptions : public ::testing::TestWithParam<const char*> {};

TEST_P(SpokenDescriptions, SayWhatTheScreenShows) {
    const std::string language = GetParam();
    const auto clips = ReadScript(kSource / "Audio" / "Letterloop" / (language + ".tsv"));
    const auto table = engine::ReadPoFile(kSource / "loc" / (language + ".po"));
    const auto section = table.find("Letterloop");
    ASSERT_NE(section, table.end());
    for (const auto& [clipName, key] : kDescriptions) {
        const auto clip = clips.find(clipName);
        const auto text = section->second.find(key);
        if (clip == clips.end() || text == section->second.end()) {
            ADD_FAILURE() << language << ": no " << clipName << " or no " << key;
            continue;
        }
        ExpectSaysTheText(clip->second, text->second, language + " " + clipName + " / " + key);
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, SpokenDescriptions, ::testing::Values("EN", "FI", "RU", "JA"),
                         [](const auto& param) { return std::string(param.param); });

TEST(SpokenDescriptions, TheComparisonSeesADifferentSentence) {
    EXPECT_EQ(Folded("Find the pairs!"), Folded("find the PAIRS."));
    EXPECT_NE(Folded("Drag the letters into the word!"), Folded("Drag the letters into the right places."));
    EXPECT_EQ(Folded("ことばのさいしょのおとを えにはこぼう！"), Folded("ことばのさいしょのおとを、えにはこぼう。"));
}

}  // namespace
