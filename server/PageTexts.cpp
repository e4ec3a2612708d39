/*
 * Holds the wording of the parents' page in four languages and picks from it by language code.
 * LanguageIndex turns a code into a position, and that one position selects both the PageTexts in
 * TextsFor and the task name in TaskName. The order English, Finnish, Russian, Japanese is
 * therefore shared by the code list, the pointer table and each row of task names, and has to
 * change in all of them together. Everything is constant data, so the returned references stay
 * valid for the whole run.
 */
#include "server/PageTexts.h"

#include <array>
#include <cctype>

namespace server {
namespace {

// The strings fill PageTexts by position. Since each member is a string_view, two swapped texts
// still compile and simply show in the wrong place, so a new member needs its text at the same
// position in all four languages.
constexpr PageTexts kEnglish{
    "en", "Your child's play", "Numbers game", "Letters game", "Days played", "Play time", "Last day played",
    "Task", "Right", "Wrong", "Right share", "Answers per day", "Bar chart of right and wrong answers per day",
    "No play yet", "When your child plays, the games' progress shows here.", "Delete this child's data",
    "Delete all of this child's data?", "Everything stored about this child's play is removed for good.",
    "Yes, delete", "Cancel", "The data was deleted.", "{} min", "{} h {} min", "This address is not valid"};
constexpr PageTexts kFinnish{
    "fi", "Lapsesi pelit", "Numeropeli", "Kirjainpeli", "Pelipäivät", "Peliaika", "Viimeksi pelattu",
    "Tehtävä", "Oikein", "Väärin", "Oikein-osuus", "Vastaukset päivittäin",
    "Pylväskaavio oikeista ja vääristä vastauksista päivittäin", "Ei vielä pelejä",
    "Kun lapsesi pelaa, pelien edistyminen näkyy tässä.", "Poista lapsen tiedot", "Poistetaanko kaikki lapsen tiedot?",
    "Kaikki lapsen peleistä tallennettu poistetaan lopullisesti.", "Kyllä, poista", "Peruuta", "Tiedot poistettiin.",
    "{} min", "{} h {} min", "Osoite ei kelpaa"};
constexpr PageTexts kRussian{
    "ru", "Игры вашего ребёнка", "Игра с числами", "Игра с буквами", "Дней игры", "Время игры", "Последний день игры",
    "Задание", "Верно", "Неверно", "Доля верных", "Ответы по дням", "Столбчатая диаграмма верных и неверных ответов по дням",
    "Пока нет игр", "Когда ребёнок поиграет, здесь появятся его успехи.", "Удалить данные ребёнка",
    "Удалить все данные ребёнка?", "Всё, что сохранено об играх ребёнка, будет удалено навсегда.", "Да, удалить",
    "Отмена", "Данные удалены.", "{} мин", "{} ч {} мин", "Неверный адрес"};
constexpr PageTexts kJapanese{
    "ja", "お子さまのあそび", "かずのゲーム", "もじのゲーム", "あそんだ日数", "あそんだ時間", "さいごにあそんだ日",
    "課題", "せいかい", "まちがい", "せいかいの割合", "日ごとのこたえ", "日ごとのせいかいとまちがいの棒グラフ",
    "まだあそんでいません", "お子さまがあそぶと、ここに記録が表示されます。", "この子のデータを削除",
    "この子のデータをすべて削除しますか？", "この子のあそびについて保存されたものはすべて完全に削除されます。",
    "はい、削除します", "キャンセル", "データを削除しました。", "{}分", "{}時間{}分", "このアドレスは正しくありません"};

// The position in names is the one LanguageIndex returns, so a row's four names must keep that
// order.
struct TaskNames {
    std::string_view task;
    std::array<std::string_view, 4> names;  // en, fi, ru, ja
};

// Rows are compared with the whole task string, so "MiniGameTask1" and "MiniGameTask" cannot be
// mistaken for each other and the order of rows does not matter.
constexpr TaskNames kTaskNames[] = {
    {"CompareTask", {"Which number", "Mikä numero", "Какое число", "どのかず"}},
    {"SimpleNumberTask", {"Comparing", "Vertailu", "Сравнение", "くらべる"}},
    {"CountObjectTask", {"Counting", "Laskeminen", "Счёт", "かぞえる"}},
    {"CalculationTask", {"Sums", "Laskutehtävät", "Примеры", "けいさん"}},
    {"ArrangeTask", {"Putting in order", "Järjestäminen", "По порядку", "ならべる"}},
    {"LogicTask", {"Patterns", "Sarjat", "Узоры", "パターン"}},
    {"MiniGameTask1", {"Balloons", "Ilmapallot", "Шарики", "ふうせん"}},
    {"MiniGameTask", {"Pairs", "Parit", "Пары", "ペア"}},
    {"WhichLetterTask", {"Which letter", "Mikä kirjain", "Какая буква", "どのもじ"}},
    {"TouchLetterTask", {"Catch the letter", "Nappaa kirjain", "Поймай букву", "もじをタッチ"}},
    {"WhatWordTask", {"Word for a picture", "Kuvan sana", "Слово к картинке", "えのことば"}},
    {"PhonicWhatWordTask", {"Word sounds", "Sanan äänteet", "Звуки слова", "ことばのおと"}},
    {"WhichWordTask", {"Picture for a letter", "Kirjaimen kuva", "Картинка к букве", "もじのえ"}},
    {"DragLettersTask", {"Spelling", "Tavaaminen", "Составь слово", "ことばづくり"}},
    {"MemoryTask", {"Memory", "Muistipeli", "Память", "しんけいすいじゃく"}},
};

// Gives 0, English, for a code that is unknown, empty or not exactly two characters long: "FI"
// gives 1, while "fi-FI" gives 0.
int LanguageIndex(std::string_view code) {
    static constexpr std::array<std::string_view, 4> kCodes = {"en", "fi", "ru", "ja"};
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        if (code.size() != 2) break;
        // tolower is defined only for unsigned char values and EOF, so a plain char that is
        // negative must be converted first.
        if (std::tolower(static_cast<unsigned char>(code[0])) == kCodes[i][0] &&
            std::tolower(static_cast<unsigned char>(code[1])) == kCodes[i][1])
            return static_cast<int>(i);
    }
    return 0;
}

}  // namespace

const PageTexts& TextsFor(std::string_view language) {
    // Indexed by LanguageIndex, whose result stays within 0 to 3.
    static constexpr const PageTexts* kTexts[] = {&kEnglish, &kFinnish, &kRussian, &kJapanese};
    return *kTexts[LanguageIndex(language)];
}

// The language comes from the code inside texts, so the task name matches the other texts on the
// page. With Finnish texts "MemoryTask" gives "Muistipeli"; a kind without a row comes back
// unchanged.
std::string TaskName(const PageTexts& texts, std::string_view task) {
    for (const auto& names : kTaskNames)
        if (names.task == task) return std::string(names.names[LanguageIndex(texts.code)]);
    return std::string(task);
}

}  // namespace server
