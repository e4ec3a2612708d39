#include "engine/text/PoFile.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/Log.h"
#include "engine/text/Utf8.h"

#include <optional>
#include <utility>

namespace engine {
namespace {

std::string_view TrimmedLeft(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

std::string_view Trimmed(std::string_view s) {
    s = TrimmedLeft(s);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes one "..." string with C escapes; the quotes must close it with nothing after them.
std::optional<std::string> Unquote(std::string_view quoted, std::string& problem) {
    quoted = Trimmed(quoted);
    if (quoted.empty() || quoted.front() != '"') {
        problem = "expected a quoted string";
        return std::nullopt;
    }
    std::string text;
    for (std::size_t i = 1; i < quoted.size(); ++i) {
        const char c = quoted[i];
        if (c == '"') {
            if (i + 1 != quoted.size()) {
                problem = "text after the closing quote";
                return std::nullopt;
            }
            return text;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        if (++i == quoted.size()) break;
        const char e = quoted[i];
        switch (e) {
            case 'n': text += '\n'; break;
            case 't': text += '\t'; break;
            case 'r': text += '\r'; break;
            case 'a': text += '\a'; break;
            case 'b': text += '\b'; break;
            case 'f': text += '\f'; break;
            case 'v': text += '\v'; break;
            case '"': case '\\': case '\'': case '?': text += e; break;
            case 'x': {
                int value = 0, digits = 0;
                while (i + 1 < quoted.size() && HexValue(quoted[i + 1]) >= 0 && digits < 2) {
                    value = value * 16 + HexValue(quoted[++i]);
                    ++digits;
                }
                if (digits == 0) {
                    problem = "\\x without hex digits";
                    return std::nullopt;
                }
                text += static_cast<char>(value);
                break;
            }
            default:
                if (!IsOctal(e)) {
                    problem = std::string("unknown escape \\") + e;
                    return std::nullopt;
                }
                int value = e - '0';
                for (int digits = 1; digits < 3 && i + 1 < quoted.size() && IsOctal(quoted[i + 1]); ++digits)
                    value = value * 8 + (quoted[++i] - '0');
                text += static_cast<char>(value);
        }
    }
    problem = "unterminated string";
    return std::nullopt;
}

class PoParser {
public:
    explicit PoParser(std::string_view origin) : origin_(origin) {}

    void Line(std::string_view raw) {
        ++lineNumber_;
        const auto line = Trimmed(raw);
        if (line.empty()) {
            Finish();
            recovering_ = false;
            return;
        }
        if (line.front() == '#') {
            Comment(line);
            return;
        }
        if (line.front() == '"') {
            if (recovering_) return;
            if (!field_) return Fail("a continued string outside an entry");
            // A bad continuation costs its own line only: the entry keeps the rest.
            std::string problem;
            if (auto text = Unquote(line, problem)) *field_ += *text;
            else Note(problem + " (the line is left out)");
            return;
        }
        Keyword(line);
    }

    TextTable Done() {
        Finish();
        if (problems_ > 0) {
            const std::string more = problems_ > 1 ? fmt::format(" (and {} more problems)", problems_ - 1) : "";
            LogError("Localization table {}: line {}: {}{}; kept {} texts", origin_, firstProblemLine_, firstProblem_,
                     more, kept_);
        }
        return std::move(table_);
    }

private:
    struct Entry {
        std::optional<std::string> context, id, text;
    };

    void Comment(std::string_view line) {
        // A comment opens the next entry; the one before it is complete.
        if (entry_.text) Finish();
        if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) fuzzyNext_ = true;
    }

    void Keyword(std::string_view line) {
        const auto space = line.find_first_of(" \t\"");
        const auto keyword = line.substr(0, space);
        const auto rest = space == std::string_view::npos ? std::string_view() : line.substr(space);
        const bool opensEntry = keyword == "msgctxt" || keyword == "msgid";
        if (recovering_ && !opensEntry) return;
        recovering_ = false;
        if (opensEntry) {
            // Entries need no blank line between them; one left without its text is dropped.
            if (entry_.text) Finish();
            else if (entry_.id) Drop(fmt::format("msgid \"{}\" has no msgstr", *entry_.id));
        }

        std::optional<std::string>* target = nullptr;
        if (keyword == "msgctxt") {
            if (entry_.context) return Fail("a second msgctxt in one entry");
            target = &entry_.context;
        } else if (keyword == "msgid") {
            target = &entry_.id;
        } else if (keyword == "msgid_plural" || (keyword.starts_with("msgstr[") && keyword != "msgstr[0]")) {
            if (!entry_.id) return Fail(fmt::format("{} before msgid", keyword));
            field_ = &plural_;  // other plural forms are read and dropped
            return Set(plural_, rest);
        } else if (keyword == "msgstr" || keyword == "msgstr[0]") {
            if (!entry_.id) return Fail("msgstr before msgid");
            if (entry_.text) return Fail("a second msgstr in one entry");
            target = &entry_.text;
        } else {
            // The keyword is outside text: the log line quotes a bounded part of it.
            return Fail(fmt::format("unknown keyword \"{}{}\"", keyword.substr(0, 40), keyword.size() > 40 ? "..." : ""));
        }
        *target = std::string();
        field_ = &**target;
        Set(*field_, rest);
    }

    void Set(std::string& field, std::string_view quoted) {
        field.clear();
        Append(field, quoted);
    }

    void Append(std::string& field, std::string_view quoted) {
        std::string problem;
        if (auto text = Unquote(quoted, problem)) field += *text;
        else Fail(problem);
    }

    void Note(std::string problem) {
        if (problems_++ > 0) return;
        firstProblem_ = std::move(problem);
        firstProblemLine_ = lineNumber_;
    }

    // Drops the entry being read.
    void Drop(std::string problem) {
        Note(std::move(problem));
        entry_ = {};
        field_ = nullptr;
    }

    // Drops the entry being read and skips the rest of it.
    void Fail(std::string problem) {
        Drop(std::move(problem));
        fuzzyNext_ = false;
        recovering_ = true;
    }

    void Finish() {
        Entry entry = std::exchange(entry_, {});
        const bool fuzzy = std::exchange(fuzzyNext_, false);
        field_ = nullptr;
        if (!entry.id) return;
        if (!entry.text) return Note(fmt::format("msgid \"{}\" has no msgstr", *entry.id));
        if (entry.id->empty() || entry.text->empty() || fuzzy) return;
        // Every text of the app is UTF-8: a stray byte (a table saved in another encoding) shows
        // as U+FFFD rather than reach a label or a JSON writer.
        for (auto* field : {&*entry.id, &*entry.text, entry.context ? &*entry.context : nullptr})
            if (field && !IsUtf8(*field)) {
                Note(fmt::format("msgid \"{}\" is not UTF-8; its stray bytes read as U+FFFD", *entry.id));
                *field = ValidUtf8(*field);
            }
        const auto section = entry.context.value_or("");
        if (!table_[section].emplace(std::move(*entry.id), std::move(*entry.text)).second)
            return Note(fmt::format("a second text for one key in section \"{}\"", section));
        ++kept_;
    }

    std::string_view origin_;
    TextTable table_;
    Entry entry_;
    std::string* field_ = nullptr;  // where continued strings go
    std::string plural_;
    bool fuzzyNext_ = false;
    bool recovering_ = false;  // after a problem: skip to the next entry
    int lineNumber_ = 0;
    int problems_ = 0;
    int firstProblemLine_ = 0;
    std::string firstProblem_;
    int kept_ = 0;
};

}  // namespace

TextTable ParsePo(std::string_view text, std::string_view origin) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // byte-order mark
    PoParser parser(origin);
    while (!text.empty()) {
        const auto end = text.find('\n');
        parser.Line(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return parser.Done();
}

TextTable ReadPoFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        LogError("Localization table {} not found", file.string());
        return {};
    }
    const auto text = ReadFile(file);
    if (!text) return {};
    return ParsePo(*text, file.filename().string());
}

}  // namespace engine
