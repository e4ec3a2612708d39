#pragma once
// The letters game's long-term counters on disk: "Letterloopconfig.xml" in the data folder, an
// XML document whose one empty root element "Letterloop" carries every value as an attribute.
// Written in the order of kProgressCounters, then PhonicMode and AdditionalPlaytime; read by
// name, in any order. Only GameManager's progress store (ProgressStore.h) reads and writes it.
//
//   ProgressValues values = ...;                 // the driver's fields
//   auto outcome = ReadProgress(file, values);   // fills what it can parse, in read order
//   WriteProgress(file, values);                 // atomic: the old file or the new one
//
// Integers are 32-bit decimal text (surrounding white space and a sign allowed); the phonic
// mode is "True" or "False" (any letter case when read).

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace letters {

inline constexpr std::string_view kProgressFileName = "Letterloopconfig.xml";

// The long-term counters as the letters driver holds them (GameManager derives from this).
struct ProgressCounters {
    int TotalScore = 0;
    int CompletedTaskAmount = 0;
    int TotalMistakeCount = 0;
    int LetterRecognitionScore = 0;
    int LetterRecognitionCorrectAnswerCount = 0;
    int LetterRecognitionMistakeCount = 0;
    int SpellingScore = 0;
    int SpellingCorrectAnswerCount = 0;
    int SpellingMistakeCount = 0;
    int MemoryGameScore = 0;
    int MemoryGameCorrectAnswerCount = 0;
    int MemoryGameMistakeCount = 0;
};

// One counter of the file: its attribute and the field that holds it.
struct ProgressCounter {
    std::string_view attribute;
    int ProgressCounters::*field;
};

// The file's counters in write order: the one table that reading, writing and the reset of
// progress go by (ProgressValues::counters follows it).
inline constexpr std::array<ProgressCounter, 12> kProgressCounters{{
    {"TotalScore", &ProgressCounters::TotalScore},
    {"CompletedTaskAmount", &ProgressCounters::CompletedTaskAmount},
    {"TotalMistakeCount", &ProgressCounters::TotalMistakeCount},
    {"LetterRecognitionScore", &ProgressCounters::LetterRecognitionScore},
    {"LetterRecognitionCorrectAnswerCount", &ProgressCounters::LetterRecognitionCorrectAnswerCount},
    {"LetterRecognitionMistakeCount", &ProgressCounters::LetterRecognitionMistakeCount},
    {"SpellingScore", &ProgressCounters::SpellingScore},
    {"SpellingCorrectAnswerCount", &ProgressCounters::SpellingCorrectAnswerCount},
    {"SpellingMistakeCount", &ProgressCounters::SpellingMistakeCount},
    {"MemoryGameScore", &ProgressCounters::MemoryGameScore},
    {"MemoryGameCorrectAnswerCount", &ProgressCounters::MemoryGameCorrectAnswerCount},
    {"MemoryGameMistakeCount", &ProgressCounters::MemoryGameMistakeCount},
}};

// The counter attribute names, in write order (index into ProgressValues::counters).
inline constexpr std::array<std::string_view, kProgressCounters.size()> kProgressCounterAttributes = [] {
    std::array<std::string_view, kProgressCounters.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kProgressCounters[i].attribute;
    return names;
}();

struct ProgressValues {
    std::array<int, kProgressCounters.size()> counters{};  // in the order of kProgressCounters
    bool phonicMode = false;
    int additionalPlaytime = 0;  // whole seconds
};

// The values of the counters in the table's order, and back.
std::array<int, kProgressCounters.size()> CountersInFileOrder(const ProgressCounters& counters);
void SetCounters(ProgressCounters& counters, const std::array<int, kProgressCounters.size()>& values);

// Loaded; Missing (no file); Failed (damaged: not well-formed XML, more than the one root
// element "Letterloop", an attribute twice, a value that does not parse); Refused (no store file:
// a link, a pipe, a folder, too large, unreadable), which is left alone and never written over.
enum class ProgressRead { Loaded, Missing, Failed, Refused };

struct ProgressReadOutcome {
    ProgressRead result = ProgressRead::Loaded;
    std::string error;  // why it failed or was refused; empty otherwise
    std::string text;   // the damaged file's bytes, as read, when Failed
};

// Reads the file into values. Missing attributes leave their values alone; on a failure the
// values parsed before it stay and the rest are untouched.
ProgressReadOutcome ReadProgress(const std::filesystem::path& file, ProgressValues& values);
// The same on a document's text (what the file reader hands on).
ProgressReadOutcome ParseProgress(std::string_view text, ProgressValues& values);
// The document for the values.
std::string ProgressDocument(const ProgressValues& values);
// Replaces the file atomically; false (logged by the writer) when it could not be written.
bool WriteProgress(const std::filesystem::path& file, const ProgressValues& values);

// Text parsing as the file uses it; false for text that is not a value.
bool ParseProgressInteger(std::string_view text, int& value);
bool ParseProgressBool(std::string_view text, bool& value);

}  // namespace letters
