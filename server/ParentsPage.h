#pragma once
// The parents' page, drawn whole on the server: HTML with an SVG chart, no script, styles from
// /page.css only (the page's Content-Security-Policy allows nothing else).

#include "server/PageTexts.h"
#include "server/Progress.h"

#include <string>
#include <string_view>
#include <vector>

namespace server {

inline constexpr std::string_view kPageSecurityPolicy =
    "default-src 'none'; style-src 'self'; img-src 'self'; form-action 'self'; frame-ancestors 'none'; "
    "base-uri 'none'";

std::string HtmlEscape(std::string_view text);

// The play of each game the child has played (none: a friendly page that says so).
struct PageRequest {
    std::string deviceId;
    std::string language;  // as in the address; the texts fall back to English
    std::string game;      // the game of the address, shown first ("" for none)
    bool deleted = false;  // the data was just deleted
};
std::string ParentsPageHtml(const PageRequest& request, const std::vector<Progress>& games);

// The SVG chart of one game's days: a bar per day (the most recent days that fit), right
// answers over wrong ones.
std::string DayChartSvg(const Progress& progress, const PageTexts& texts);

std::string ConfirmDeleteHtml(const PageRequest& request);

// A page with a title and a line (errors, the server's own front page).
std::string MessagePageHtml(std::string_view language, std::string_view title, std::string_view body);

std::string_view PageCss();
std::string_view FaviconSvg();

}  // namespace server
