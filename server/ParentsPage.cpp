/*
 * Builds the HTML for parents as strings, from a request and the progress of each game.
 * ParentsPageHtml puts the requested game first and joins one GameSection per game, each with its
 * summary, a chart from DayChartSvg and a task table. Its delete form and the one in
 * ConfirmDeleteHtml post to the same address and carry the request along in HiddenFields. Text is
 * escaped at the point where it is put into markup, so helpers take raw text and return finished
 * HTML that must not be escaped again. Each page starts with Head and ends with kTail, which
 * closes the elements Head leaves open.
 */
#include "server/ParentsPage.h"

#include <fmt/format.h>

#include <algorithm>

namespace server {
namespace {

// Limits the chart only; the count of days played in the summary covers all days.
constexpr std::size_t kMostBars = 31;

// Takes the title as raw text and escapes it here. It leaves body and main open, so whatever uses
// it has to append kTail.
std::string Head(const PageTexts& texts, std::string_view title) {
    return fmt::format(
        "<!DOCTYPE html>\n<html lang=\"{}\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>{}</title><link rel=\"stylesheet\" href=\"/page.css\"><link rel=\"icon\" href=\"/favicon.svg\"></head><body><main>",
        texts.code, HtmlEscape(title));
}

constexpr std::string_view kTail = "</main></body></html>\n";

// Rounds to the nearest minute before choosing the form: 89 seconds give 1 minute and 90 give 2.
// Since 3570 seconds already round to 60 minutes, they show as 1 hour 0 minutes and never as 60
// minutes.
std::string PlayTime(const PageTexts& texts, std::int64_t seconds) {
    const std::int64_t minutes = (seconds + 30) / 60;
    // The pattern depends on the language and is known only at run time, so fmt cannot check it
    // while compiling. A translation with more placeholders than arguments would throw here:
    // minutes may use one, hours two.
    if (minutes < 60) return fmt::format(fmt::runtime(texts.minutes), minutes);
    return fmt::format(fmt::runtime(texts.hours), minutes / 60, minutes % 60);
}

// Any game other than "letters" gets the title of the numbers game.
std::string GameTitle(const PageTexts& texts, std::string_view game) {
    return std::string(game == "letters" ? texts.lettersGame : texts.numbersGame);
}

// Carries device, language and game through a post, so that the next page can be drawn for the
// same child. The result is markup and is inserted as it is.
std::string HiddenFields(const PageRequest& request) {
    return fmt::format(
        "<input type=\"hidden\" name=\"id\" value=\"{}\"><input type=\"hidden\" name=\"setLng\" value=\"{}\">"
        "<input type=\"hidden\" name=\"game_id\" value=\"{}\">",
        HtmlEscape(request.deviceId), HtmlEscape(request.language), HtmlEscape(request.game));
}

std::string GameSection(const Progress& progress, const PageTexts& texts) {
    std::string html = fmt::format("<section class=\"game\" id=\"game-{}\"><h2>{}</h2>", HtmlEscape(progress.game),
                                   HtmlEscape(GameTitle(texts, progress.game)));
    // Takes the last element as the newest day, so days must be ordered from oldest to newest;
    // DayChartSvg relies on the same order.
    const std::string lastDay = progress.days.empty() ? "-" : progress.days.back().day;
    html += fmt::format(
        "<dl class=\"summary\"><div><dt>{}</dt><dd class=\"days-played\">{}</dd></div>"
        "<div><dt>{}</dt><dd class=\"play-time\">{}</dd></div><div><dt>{}</dt><dd class=\"last-day\">{}</dd></div></dl>",
        HtmlEscape(texts.daysPlayed), progress.days.size(), HtmlEscape(texts.playTime),
        HtmlEscape(PlayTime(texts, progress.playSeconds)), HtmlEscape(texts.lastDay), HtmlEscape(lastDay));
    // DayChartSvg returns finished SVG; escaping it would show its source on the page.
    html += fmt::format("<h3>{}</h3><div class=\"chart\">{}</div>", HtmlEscape(texts.chartTitle), DayChartSvg(progress, texts));
    if (!progress.tasks.empty()) {
        html += fmt::format("<table class=\"tasks\"><thead><tr><th>{}</th><th>{}</th><th>{}</th><th>{}</th></tr></thead><tbody>",
                            HtmlEscape(texts.task), HtmlEscape(texts.right), HtmlEscape(texts.wrong), HtmlEscape(texts.share));
        for (const auto& task : progress.tasks) {
            const auto answers = task.success + task.failure;
            // Adding half the divisor rounds the integer division to the nearest percent: 2 right
            // and 1 wrong give (200 + 1) / 3 = 67. A task without answers shows 0 and avoids
            // dividing by zero.
            const auto share = answers ? (task.success * 100 + answers / 2) / answers : 0;
            html += fmt::format("<tr><td class=\"task\">{}</td><td>{}</td><td>{}</td><td>{} %</td></tr>",
                                HtmlEscape(TaskName(texts, task.task)), task.success, task.failure, share);
        }
        html += "</tbody></table>";
    }
    return html + "</section>";
}

}  // namespace

// Covers both kinds of quotes, so the result fits in attribute values as well as in text. Bytes of
// multi-byte UTF-8 characters pass through unchanged. Apply it once only: a second pass turns
// "&lt;" into "&amp;lt;".
std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

// Draws each day as a stacked bar, the right answers standing on the axis and the wrong ones on
// top of them. All bars share one scale, set by the day with the most answers among those shown.
// Without days it still returns a chart, with just the axis and its labels.
std::string DayChartSvg(const Progress& progress, const PageTexts& texts) {
    const std::size_t count = std::min(progress.days.size(), kMostBars);
    // Skips the oldest days when there are more than kMostBars: with 40 days the first 9 are left
    // out.
    const auto first = progress.days.end() - static_cast<std::ptrdiff_t>(count);
    // Starting at 1 keeps the divisions below valid when no day has an answer.
    std::int64_t highest = 1;
    for (auto day = first; day != progress.days.end(); ++day) highest = std::max(highest, day->success + day->failure);
    constexpr int kBar = 22, kGap = 8, kLeft = 34, kTop = 12, kPlot = 140, kBottom = 28;
    // Each bar takes 30 units with its gap. Up to 9 days fit in the minimum width of 320; 31 days
    // need 34 + 31 * 30 + 8 = 972.
    const int width = std::max(320, kLeft + static_cast<int>(count) * (kBar + kGap) + kGap);
    const int height = kTop + kPlot + kBottom;
    // A date label is wider than a bar: every how many bars one fits.
    const std::size_t labelEvery = count <= 1 ? 1 : std::max<std::size_t>(2, (count + 7) / 8);
    std::string svg = fmt::format(
        "<svg class=\"day-chart\" xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" viewBox=\"0 0 {} {}\" "
        "role=\"img\" aria-label=\"{}\"><g class=\"axis\"><line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"#888\"/>"
        "<text x=\"{}\" y=\"{}\" text-anchor=\"end\" font-size=\"13\">{}</text>"
        "<text x=\"{}\" y=\"{}\" text-anchor=\"end\" font-size=\"13\">0</text></g>",
        width, height, width, height, HtmlEscape(texts.chartLabel), kLeft, kTop + kPlot, width - kGap, kTop + kPlot,
        kLeft - 5, kTop + 10, highest, kLeft - 5, kTop + kPlot);
    // With 31 bars labelEvery is (31 + 7) / 8 = 4, which labels positions 30, 26 and so on down to
    // 2, eight dates in all. With 10 bars every second one is labelled.
    int x = kLeft + kGap;
    std::size_t index = 0;
    for (auto day = first; day != progress.days.end(); ++day, x += kBar + kGap, ++index) {
        // Multiplying before dividing keeps the precision. Both heights round down, so together
        // they never exceed kPlot: with 3 right, 1 wrong and a highest of 4 they are 105 and 35,
        // exactly 140.
        const int rightHeight = static_cast<int>(day->success * kPlot / highest);
        const int wrongHeight = static_cast<int>(day->failure * kPlot / highest);
        const int base = kTop + kPlot;
        svg += fmt::format("<g class=\"bar\" data-day=\"{}\"><title>{}: {} {}, {} {}</title>", day->day, day->day,
                           HtmlEscape(texts.right), day->success, HtmlEscape(texts.wrong), day->failure);
        // SVG measures y downwards from the top, so a bar's y is the base less its height. The
        // colours are fill attributes because the page's policy would block inline styles.
        svg += fmt::format("<rect class=\"right\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"#2e9d5b\"/>", x,
                           base - rightHeight, kBar, rightHeight);
        svg += fmt::format("<rect class=\"wrong\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"#e0823a\"/>", x,
                           base - rightHeight - wrongHeight, kBar, wrongHeight);
        // Labels count back from the newest day, so the last day played is always named.
        if ((count - 1 - index) % labelEvery == 0)
            svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\" font-size=\"12\">{}</text>", x + kBar / 2,
                               base + 18, day->day.substr(5));
        // The label above drops the first five characters of the day, so "2024-05-17" would show
        // as "05-17". A day string shorter than five characters would make substr throw.
        svg += "</g>";
    }
    return svg + "</svg>";
}

std::string ParentsPageHtml(const PageRequest& request, const std::vector<Progress>& games) {
    const auto& texts = TextsFor(request.language);
    std::string html = Head(texts, texts.title);
    html += fmt::format("<h1>{}</h1>", HtmlEscape(texts.title));
    if (request.deleted) html += fmt::format("<p class=\"notice\" role=\"status\">{}</p>", HtmlEscape(texts.deleted));
    // Pointers into games avoid copying the progress; they hold because games outlives this call.
    std::vector<const Progress*> shown;
    for (const auto& game : games)
        if (!game.empty()) shown.push_back(&game);
    // Puts the requested game first. The sort is stable, so the other games keep the order they
    // came in, and so do all of them when none matches.
    std::stable_sort(shown.begin(), shown.end(), [&](const Progress* a, const Progress* b) {
        return (a->game == request.game) > (b->game == request.game);
    });
    // With nothing to show the page ends here, so the delete form appears only when there is play
    // to delete. The notice after a deletion is already in html by then.
    if (shown.empty()) {
        html += fmt::format("<section class=\"empty\"><h2>{}</h2><p>{}</p></section>", HtmlEscape(texts.noPlayTitle),
                            HtmlEscape(texts.noPlayBody));
        return html + std::string(kTail);
    }
    for (const auto* game : shown) html += GameSection(*game, texts);
    html += fmt::format("<form class=\"delete\" method=\"post\" action=\"/delete\">{}<button type=\"submit\">{}</button></form>",
                        HiddenFields(request), HtmlEscape(texts.deleteButton));
    return html + std::string(kTail);
}

// Asks before deleting. Its form posts the same hidden fields as the parents' page plus
// confirm=yes, which is what tells the two posts apart. Cancel is a plain link back to the page
// with the same device, language and game.
std::string ConfirmDeleteHtml(const PageRequest& request) {
    const auto& texts = TextsFor(request.language);
    std::string html = Head(texts, texts.confirmTitle);
    html += fmt::format(
        "<h1>{}</h1><p>{}</p><form class=\"confirm\" method=\"post\" action=\"/delete\">{}"
        "<input type=\"hidden\" name=\"confirm\" value=\"yes\"><button type=\"submit\" class=\"danger\">{}</button>"
        "<a class=\"cancel\" href=\"/?id={}&amp;setLng={}&amp;game_id={}\">{}</a></form>",
        HtmlEscape(texts.confirmTitle), HtmlEscape(texts.confirmBody), HiddenFields(request), HtmlEscape(texts.confirmYes),
        HtmlEscape(request.deviceId), HtmlEscape(request.language), HtmlEscape(request.game), HtmlEscape(texts.cancel));
    return html + std::string(kTail);
}

// Title and body are raw text and are escaped here, so markup in them would show as text. The
// title serves both as the window title and as the heading.
std::string MessagePageHtml(std::string_view language, std::string_view title, std::string_view body) {
    const auto& texts = TextsFor(language);
    return Head(texts, title) + fmt::format("<h1>{}</h1><p>{}</p>", HtmlEscape(title), HtmlEscape(body)) + std::string(kTail);
}

std::string_view FaviconSvg() {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32"><rect x="3" y="9" width="20" height="14" rx="3" fill="#2e9d5b"/><rect x="22" y="13" width="7" height="10" rx="2" fill="#e0823a"/><circle cx="9" cy="25" r="3" fill="#333"/><circle cx="20" cy="25" r="3" fill="#333"/></svg>)";
}

// The view points to a string literal, so it stays valid for the whole run and nothing is copied.
// The class names have to match those written into the HTML above.
std::string_view PageCss() {
    return R"(*{box-sizing:border-box}
body{margin:0;font-family:"DejaVu Sans",system-ui,sans-serif;background:#f6f4ee;color:#222;line-height:1.4}
main{max-width:880px;margin:0 auto;padding:16px}
h1{font-size:1.6rem;margin:0 0 12px}
h2{font-size:1.3rem;margin:0 0 8px}
h3{font-size:1rem;margin:16px 0 4px}
section{background:#fff;border-radius:12px;padding:16px;margin:0 0 16px;box-shadow:0 1px 3px rgba(0,0,0,.1)}
.summary{display:flex;flex-wrap:wrap;gap:8px 24px;margin:0}
.summary div{min-width:0}
.summary dt{font-size:.85rem;color:#555}
.summary dd{margin:0;font-size:1.2rem;font-weight:bold}
.chart svg{display:block;max-width:100%;height:auto}
.tasks{width:100%;border-collapse:collapse;margin-top:12px;table-layout:fixed}
.tasks th,.tasks td{padding:6px 4px;text-align:right;border-bottom:1px solid #e4e1d8}
.tasks td{overflow-wrap:anywhere}
.tasks th{font-size:.85rem;vertical-align:bottom}
.tasks th:first-child,.tasks td:first-child{text-align:left;width:36%}
.notice{background:#e3f4e8;border-radius:8px;padding:8px 12px}
form{margin:16px 0}
button{font:inherit;padding:10px 16px;border-radius:8px;border:1px solid #b33;background:#fff;color:#b33;cursor:pointer}
button.danger{background:#b33;color:#fff}
.cancel{margin-left:16px}
)";
}

}  // namespace server
