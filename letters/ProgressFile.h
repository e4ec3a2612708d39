#pragma once
// The letters game's long-term counters on disk: "Letterloopconfig.xml" in the data folder, an
// XML document whose one empty root element "Letterloop" carries every value as an attribute.
// Written in the order of ProgressValues' fields (AdditionalPlaytime last); read by name, in
// any order. Only GameManager reads and writes it.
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

struct ProgressValues {
    // In attribute order: TotalScore, CompletedTaskAmount, TotalMistakeCount,
    // LetterRecognitionScore, LetterRecognitionCorrectAnswerCount, LetterRecognitionMistakeCount,
    // SpellingScore, SpellingCorrectAnswerCount, SpellingMistakeCount, MemoryGameScore,
    // MemoryGameCorrectAnswerCount, MemoryGameMistakeCount.
    std::array<int, 12> counters{};
    bool phonicMode = false;
    int additionalPlaytime = 0;  // whole seconds
};

// The counter attribute names, in write order (index into ProgressValues::counters).
inline constexpr std::array<std::string_view, 12> kProgressCounterAttributes{
    "TotalScore",
    "CompletedTaskAmount",
    "TotalMistakeCount",
    "LetterRecognitionScore",
    "LetterRecognitionCorrectAnswerCount",
    "LetterRecognitionMistakeCount",
    "SpellingScore",
    "SpellingCorrectAnswerCount",
    "SpellingMistakeCount",
    "MemoryGameScore",
    "MemoryGameCorrectAnswerCount",
    "MemoryGameMistakeCount",
};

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
