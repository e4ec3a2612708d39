// The operator's view: /admin (counts per day, retention, the remote log, analytics and app
// events, sign-ups) and /admin/signups.csv. Open only with the token of --admin-token-file, as a
// bearer token or as the password of HTTP basic authentication (any user name); without a
// token file the addresses do not exist.

#include "server/EventTime.h"
#include "server/Log.h"
#include "server/ParentsPage.h"
#include "server/Service.h"

#include <fmt/format.h>

namespace server {
namespace {

// Decodes up to the first character outside the base64 alphabet, which is also how "=" padding
// ends the text. Broken input is not reported: the caller gets the bytes decoded so far.
std::string DecodeBase64(std::string_view text) {
    std::string out;
    int bits = 0, buffer = 0;
    for (const char c : text) {
        int value;
        if (c >= 'A' && c <= 'Z') value = c - 'A';
        else if (c >= 'a' && c <= 'z') value = c - 'a' + 26;
        else if (c >= '0' && c <= '9') value = c - '0' + 52;
        else if (c == '+') value = 62;
        else if (c == '/') value = 63;
        else break;
        // Each character adds six bits, and a byte leaves as soon as eight are pending. "YT" gives
        // 24 * 64 + 19 = 1555 with 12 bits; shifted right by 4 that is 97, "a", and 4 bits wait
        // for the next character. Bits already used stay above the pending ones, which is why the
        // byte is masked with 0xFF.
        buffer = (buffer << 6) | value;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

// Compares in a time that does not depend on where the texts differ.
bool SameSecret(std::string_view a, std::string_view b) {
    // The lengths must be compared separately, because the loop wraps around in b: with b = "ab",
    // the text "abab" would differ nowhere.
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i % (b.size() ? b.size() : 1)]);
    // An empty expected secret matches nothing, not even an empty offer.
    return difference == 0 && !b.empty();
}

// UTC date and time of day; 90061000 ms is 90061 s and gives "1970-01-02 01:01:01".
std::string Time(std::int64_t millis) {
    const auto seconds = millis / 1000;
    const auto day = UtcDay(millis);
    return fmt::format("{} {:02}:{:02}:{:02}", day, (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
}

// A CSV cell, quoted; a cell that a spreadsheet would take for a formula starts with '.
std::string CsvCell(std::string_view text) {
    // The outer quotes keep commas and line breaks inside one cell, and a quote in the text is
    // doubled: =1+"a" becomes "'=1+""a""".
    std::string cell = "\"";
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@')) cell += '\'';
    for (const char c : text) {
        if (c == '"') cell += '"';
        cell += c;
    }
    return cell + "\"";
}

}  // namespace

// Reduces both header forms to one offered token. A missing header, another scheme or a pair
// without a colon leaves it empty, and SameSecret refuses that. The configured token is
// dereferenced unchecked, so this may run only when one is set; InstallAdmin sees to that by
// registering nothing without it.
bool Service::Authorised(const httplib::Request& request) const {
    const auto header = request.get_header_value("Authorization");
    std::string offered;
    if (header.starts_with("Bearer ")) offered = header.substr(7);
    else if (header.starts_with("Basic ")) {
        const auto pair = DecodeBase64(header.substr(6));
        // The first colon ends the user name, so the token itself may contain colons.
        const auto colon = pair.find(':');
        if (colon != std::string::npos) offered = pair.substr(colon + 1);
    }
    return SameSecret(offered, *options_.adminToken);
}

void Service::InstallAdmin(httplib::Server& http) {
    if (!options_.adminToken) return;
    // On refusal the guard has already filled in the 401 answer, so a handler must return at once
    // when it gets false. The handlers capture the guard by value because they outlive this
    // function; they also hold this, so the service must outlive the server's handlers.
    const auto guard = [this](const httplib::Request& request, httplib::Response& response) {
        if (Authorised(request)) return true;
        LogLineWarning("refused {}: no valid admin token", request.path);
        response.status = 401;
        // This header makes a browser ask for a name and password and repeat the request with
        // them.
        response.set_header("WWW-Authenticate", "Basic realm=\"learnapp-server admin\"");
        response.set_content("the admin token is needed\n", "text/plain; charset=utf-8");
        return false;
    };
    http.Get("/admin", [this, guard](const httplib::Request& request, httplib::Response& response) {
        if (!guard(request, response)) return;
        std::string html = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
                           "content=\"width=device-width, initial-scale=1\"><title>learnapp-server admin</title>"
                           "<link rel=\"stylesheet\" href=\"/page.css\"></head><body><main><h1>learnapp-server</h1>";
        html += "<section><h2>Events per day (30 days)</h2><table class=\"tasks\"><thead><tr><th>Day</th><th>Events</th>"
                "<th>Devices</th></tr></thead><tbody>";
        for (const auto& day : storage_.CountsPerDay(30))
            html += fmt::format("<tr><td>{}</td><td>{}</td><td>{}</td></tr>", day.day, day.events, day.devices);
        html += "</tbody></table></section>";
        // Copied under the lock and formatted after it, so the purge status is consistent and the
        // mutex is not held while the page is built.
        PurgeStatus purge;
        {
            std::lock_guard lock(purgeMutex_);
            purge = purgeStatus_;
        }
        html += fmt::format("<section class=\"retention\"><h2>Retention</h2><p>Keeping {} days. ", options_.retainDays);
        // A time of 0 stands for "no purge yet"; the other fields are shown only once it is set.
        if (purge.ranAtMs == 0) html += "No purge has run yet.";
        else
            html += fmt::format("Last purge {} UTC: kept from {}, removed {} events, {} log lines, {} analytics and app "
                                "events.{}",
                                Time(purge.ranAtMs), purge.oldestDayKept, purge.removed.events, purge.removed.logLines,
                                purge.removed.clientEvents,
                                purge.error.empty() ? "" : " It failed: " + HtmlEscape(purge.error));
        html += "</p></section><section><h2>Remote log (newest 100)</h2><table class=\"tasks log\"><tbody>";
        // Log texts, like the event sources and JSON below, are escaped so that markup in them
        // shows as text and does not become part of the page.
        for (const auto& line : storage_.LogLines(100))
            html += fmt::format("<tr><td>{}</td><td>{}</td></tr>", Time(line.receivedMs), HtmlEscape(line.text));
        html += "</tbody></table></section><section><h2>Analytics and app events (newest 100)</h2><table class=\"tasks\"><tbody>";
        for (const auto& event : storage_.ClientEvents(100))
            html += fmt::format("<tr><td>{}</td><td>{}</td><td>{}</td></tr>", Time(event.receivedMs), HtmlEscape(event.source),
                                HtmlEscape(event.json));
        const auto signUps = storage_.SignUps();
        html += fmt::format("</tbody></table></section><section><h2>Newsletter sign-ups</h2><p>{} stored. "
                            "<a href=\"/admin/signups.csv\">Download as CSV</a></p></section></main></body></html>\n",
                            signUps.size());
        response.set_header("Content-Security-Policy", std::string(kPageSecurityPolicy));
        // The page holds log and event data, so browsers and proxies are told not to keep a copy.
        response.set_header("Cache-Control", "no-store");
        response.set_content(html, "text/html; charset=utf-8");
    });
    http.Get("/admin/signups.csv", [this, guard](const httplib::Request& request, httplib::Response& response) {
        // The download has an address of its own and can be requested without the page, so it
        // checks the token itself.
        if (!guard(request, response)) return;
        // The column order here must match the order of the cells below; "interest" is filled from
        // the sign-up's group.
        std::string csv = "email,account,list,interest,received_utc\r\n";
        for (const auto& signUp : storage_.SignUps())
            csv += fmt::format("{},{},{},{},{}\r\n", CsvCell(signUp.email), CsvCell(signUp.account), CsvCell(signUp.list),
                               CsvCell(signUp.group), CsvCell(Time(signUp.receivedMs)));
        // Makes the browser save the answer as a file instead of showing it.
        response.set_header("Content-Disposition", "attachment; filename=\"signups.csv\"");
        response.set_header("Cache-Control", "no-store");
        response.set_content(csv, "text/csv; charset=utf-8");
    });
}

}  // namespace server
