/*
 * Connects the HTTP routes to storage. A post first passes the rate limiter, then is decoded and
 * validated; a bad one is answered with a plain 400 or, for the parents' delete form, an HTML
 * page. Accepted records go to writer_ through StoreAndAnswer, while pages, progress, deletes and
 * health checks call storage_ directly, with a StorageError answered by the exception handler that
 * Install sets. Apart from the requests, a thread started by the constructor purges old data at
 * intervals, sharing stopping_ and purgeStatus_ under purgeMutex_.
 */
#include "server/Service.h"

#include "server/EventTime.h"
#include "server/Form.h"
#include "server/Log.h"
#include "server/ParentsPage.h"
#include "server/Progress.h"
#include "server/StatisticsPost.h"

namespace server {
namespace {

constexpr const char* kGames[] = {"math", "letters"};

// Works on the raw request target: "/?id=ab&setLng=en" yields the fields id and setLng. A target
// without '?' and a query that DecodeForm rejects both give empty fields, so callers can't tell
// them apart.
FormFields QueryOf(const httplib::Request& request) {
    const auto mark = request.target.find('?');
    if (mark == std::string::npos) return {};
    return DecodeForm(std::string_view(request.target).substr(mark + 1)).value_or(FormFields{});
}

std::optional<FormFields> BodyForm(const httplib::Request& request) { return DecodeForm(request.body); }

void Unavailable(httplib::Response& response, std::string_view what, std::string_view reason) {
    LogLineError("{}: the database is not available: {}", what, reason);
    response.status = 503;
    response.set_header("Retry-After", "5");
    response.set_content("the database is not available; try again later\n", "text/plain; charset=utf-8");
}

void SetPage(httplib::Response& response, int status, std::string html) {
    response.status = status;
    response.set_header("Content-Security-Policy", std::string(kPageSecurityPolicy));
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("Referrer-Policy", "no-referrer");
    response.set_header("Cache-Control", "no-store");
    response.set_content(std::move(html), "text/html; charset=utf-8");
}

// Picks the language for error pages, shown when ParsePageAddress has reported an error. A missing
// or malformed setLng falls back to English.
std::string LanguageOf(const FormFields& fields) {
    const auto* language = FindField(fields, "setLng");
    return language && IsLanguageCode(*language) ? *language : "en";
}

}  // namespace

void Refuse(httplib::Response& response, int status, std::string_view what, std::string_view reason) {
    LogLineWarning("refused {}: {}", what, reason);
    response.status = status;
    response.set_content(std::string(reason) + "\n", "text/plain; charset=utf-8");
}

// The purge thread starts inside this constructor and uses storage_, options_ and the purge mutex,
// condition and flag at once. C++ builds members in the order the class declares them, not the
// order written here, so purgeThread_ must stay declared after those, and options_ before
// limiter_.
Service::Service(Storage& storage, ServiceOptions options)
    : storage_(storage),
      options_(std::move(options)),
      writer_(storage),
      limiter_(options_.postsPerSecond, options_.burst),
      purgeThread_([this] { PurgeLoop(); }) {}

Service::~Service() {
    {
        // Setting the flag under the mutex closes the gap between PurgeLoop testing stopping_ and
        // going to sleep. Without the lock the notification could fall into that gap, and join
        // would wait for up to a whole purgeEvery.
        std::lock_guard lock(purgeMutex_);
        stopping_ = true;
    }
    purgeWake_.notify_all();
    // A purge already running is finished first, so this can take as long as its database work.
    purgeThread_.join();
}

// The routes capture this, so the Service must outlive the serving of http.
void Service::Install(httplib::Server& http) {
    http.set_payload_max_length(kLargestBody);
    http.set_exception_handler([](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
        try {
            // Rethrowing is how the type behind an exception_ptr is found: storage trouble becomes
            // a 503 that invites a retry, other standard exceptions a 500 whose details stay in
            // the log.
            std::rethrow_exception(error);
        } catch (const StorageError& storageError) {
            Unavailable(response, request.path, storageError.what());
        } catch (const std::exception& other) {
            LogLineError("{} {}: {}", request.method, request.path, other.what());
            response.status = 500;
            response.set_content("internal error\n", "text/plain; charset=utf-8");
        }
    });
    // Every post is rate-limited in its handler, once its body has been read: a 429 answered
    // before that would leave the body in a kept-alive connection, to be read as the next
    // request (a 400 that an app takes for a refusal and drops the event).
    const auto limited = [this](auto handler) {
        // The handler is captured by copy because the returned function lives on in the server
        // after Install has returned.
        return [this, handler](const httplib::Request& request, httplib::Response& response) {
            if (!TooFast(request, response)) handler(request, response);
        };
    };
    http.Post("/", limited([this](const auto& q, auto& r) { PostStatistics(q, r); }));
    http.Get("/", [this](const auto& q, auto& r) { GetPage(q, r); });
    http.Post("/delete", limited([this](const auto& q, auto& r) { PostDelete(q, r); }));
    http.Get("/api/progress", [this](const auto& q, auto& r) { GetProgress(q, r); });
    http.Post("/tobbulog.php", limited([this](const auto& q, auto& r) { PostLog(q, r); }));
    http.Post("/analytics", limited([this](const auto& q, auto& r) { PostClientEvent("analytics", q, r); }));
    http.Post("/appevents", limited([this](const auto& q, auto& r) { PostClientEvent("appevents", q, r); }));
    http.Get("/config", [this](const httplib::Request&, httplib::Response& r) {
        r.set_content(options_.remoteConfig.dump(), "application/json");
    });
    http.Post("/subscribe/post", limited([this](const auto& q, auto& r) { PostSignUp(q, r); }));
    http.Get("/healthz", [this](const auto& q, auto& r) { GetHealth(q, r); });
    http.Get("/page.css", [](const httplib::Request&, httplib::Response& r) {
        r.set_header("Cache-Control", "max-age=3600");
        r.set_content(std::string(PageCss()), "text/css; charset=utf-8");
    });
    http.Get("/favicon.svg", [](const httplib::Request&, httplib::Response& r) {
        r.set_header("Cache-Control", "max-age=86400");
        r.set_content(std::string(FaviconSvg()), "image/svg+xml");
    });
    if (!options_.contentDir.empty()) {
        http.set_file_extension_and_mimetype_mapping("ads", "application/json");
        http.set_mount_point("/dynads", options_.contentDir);
    }
    InstallAdmin(http);
}

// Not a pure check: with a limit set, a false result has also taken a token from the sender's
// bucket, so call it once per request. On true the 429 is already filled in and the caller must
// only return.
bool Service::TooFast(const httplib::Request& request, httplib::Response& response) {
    const int wait = limiter_.SecondsToWait(request.remote_addr);
    if (wait == 0) return false;
    response.status = 429;
    response.set_header("Retry-After", std::to_string(wait));
    response.set_content("too many posts; try again later\n", "text/plain; charset=utf-8");
    return true;
}

// Answers 200 only after the writer reports the record as stored, so an OK means that it was kept.
// Every other outcome gives a 503 that asks for a retry in 5 seconds.
void Service::StoreAndAnswer(Record record, httplib::Response& response, std::string_view body) {
    if (writer_.Store(std::move(record)) != GroupCommit::Outcome::Stored) {
        response.status = 503;
        response.set_header("Retry-After", "5");
        response.set_content("the database is not available; try again later\n", "text/plain; charset=utf-8");
        return;
    }
    response.status = 200;
    response.set_content(std::string(body), "text/plain; charset=utf-8");
}

void Service::PostStatistics(const httplib::Request& request, httplib::Response& response) {
    const auto form = BodyForm(request);
    if (!form) return Refuse(response, 400, "a statistics post", "the form is not URL-encoded");
    auto parsed = ParseStatisticsPost(QueryOf(request), *form, NowMillis(), options_.retainDays);
    if (!parsed.event) return Refuse(response, 400, "a statistics post", parsed.error);
    StoreAndAnswer(std::move(*parsed.event), response, "OK");
}

void Service::GetPage(const httplib::Request& request, httplib::Response& response) {
    const auto query = QueryOf(request);
    // An empty query here can also be one that couldn't be decoded; both get a hint with status
    // 200, not an error.
    if (query.empty())
        return SetPage(response, 200,
                       MessagePageHtml("en", "learnapp-server",
                                       "The parents' page of a child opens from the app's menu (its address carries the "
                                       "child's id)."));
    const auto address = ParsePageAddress(query);
    if (!address.error.empty()) {
        LogLineWarning("refused a page: {}", address.error);
        const auto& texts = TextsFor(LanguageOf(query));
        return SetPage(response, 400, MessagePageHtml(texts.code, texts.badAddressTitle, address.error));
    }
    PageRequest page{address.deviceId, address.language.empty() ? "en" : address.language, address.game,
                     FindField(query, "deleted") != nullptr};
    std::vector<Progress> games;
    for (const char* game : kGames) games.push_back(MakeProgress(address.deviceId, game, storage_.Progress(address.deviceId, game)));
    SetPage(response, 200, ParentsPageHtml(page, games));
}

// Deletes in two steps: a post without confirm=yes only gets the confirmation page, and nothing is
// removed until a post carries it.
void Service::PostDelete(const httplib::Request& request, httplib::Response& response) {
    const auto form = BodyForm(request);
    // An undecodable form becomes an address that holds only an error, so one check covers both
    // failures. Past that check form is known to hold a value, which the later *form relies on.
    const auto address = form ? ParsePageAddress(*form) : PageAddress{{}, {}, {}, "the form is not URL-encoded"};
    if (!address.error.empty()) {
        LogLineWarning("refused a delete: {}", address.error);
        const auto& texts = TextsFor(form ? LanguageOf(*form) : "en");
        return SetPage(response, 400, MessagePageHtml(texts.code, texts.badAddressTitle, address.error));
    }
    PageRequest page{address.deviceId, address.language.empty() ? "en" : address.language, address.game, false};
    const auto* confirm = FindField(*form, "confirm");
    if (!confirm || *confirm != "yes") return SetPage(response, 200, ConfirmDeleteHtml(page));
    const auto removed = storage_.DeleteDevice(address.deviceId);
    LogLineInfo("deleted the data of a child on the parents' request ({} events)", removed);
    // A 303 makes the browser fetch the page with GET, so reloading it doesn't post the delete
    // again. GetPage turns the presence of "deleted" into the page's flag.
    response.status = 303;
    response.set_header("Location", "/?id=" + page.deviceId + "&setLng=" + page.language +
                                        (page.game.empty() ? "" : "&game_id=" + page.game) + "&deleted=1");
}

void Service::GetProgress(const httplib::Request& request, httplib::Response& response) {
    const auto query = QueryOf(request);
    const auto address = ParsePageAddress(query);
    if (!address.error.empty()) return Refuse(response, 400, "a progress query", address.error);
    // This answers for a single game, while GetPage loads them all, so an address without a game
    // is refused here although ParsePageAddress lets it pass.
    if (address.game.empty()) return Refuse(response, 400, "a progress query", "the game_id is missing");
    const auto progress = MakeProgress(address.deviceId, address.game, storage_.Progress(address.deviceId, address.game));
    response.set_header("Cache-Control", "no-store");
    response.set_content(ProgressJson(progress).dump(), "application/json");
}

void Service::PostLog(const httplib::Request& request, httplib::Response& response) {
    const auto form = BodyForm(request);
    if (!form) return Refuse(response, 400, "a remote log post", "the form is not URL-encoded");
    const auto* text = FindField(*form, "Log");
    if (!text) return Refuse(response, 400, "a remote log post", "the field Log is missing");
    if (!IsValidUtf8(*text)) return Refuse(response, 400, "a remote log post", "the field Log is not UTF-8");
    StoreAndAnswer(LogLine{*text, NowMillis()}, response, "OK");
}

void Service::PostClientEvent(const char* source, const httplib::Request& request, httplib::Response& response) {
    const std::string what = std::string("an event of ") + source;
    if (!IsValidUtf8(request.body)) return Refuse(response, 400, what, "the body is not UTF-8");
    // The false argument makes the parser return a discarded value on bad input. Throwing instead
    // would end in the exception handler's 500 rather than a 400.
    const auto json = nlohmann::json::parse(request.body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Refuse(response, 400, what, "the body is not a JSON object");
    const auto name = json.find("name");
    // The order matters: name may be dereferenced only when found, and get<std::string> throws on
    // a value of another type, so is_string comes first.
    if (name == json.end() || !name->is_string() || name->get<std::string>().empty())
        return Refuse(response, 400, what, "the event has no name");
    if (name->get<std::string>().size() > kLongestText) return Refuse(response, 400, what, "the event's name is too long");
    // The parsed object is written out again rather than the body's bytes kept, so spacing and key
    // order can differ from what was sent.
    StoreAndAnswer(ClientEvent{source, name->get<std::string>(), json.dump(), NowMillis()}, response, "OK");
}

void Service::PostSignUp(const httplib::Request& request, httplib::Response& response) {
    const auto form = BodyForm(request);
    if (!form) return Refuse(response, 400, "a sign-up", "the form is not URL-encoded");
    const auto* email = FindField(*form, "EMAIL");
    if (!email) return Refuse(response, 400, "a sign-up", "the field EMAIL is missing");
    if (email->size() < 3 || email->size() > 254 || email->find('@') == std::string::npos)
        return Refuse(response, 400, "a sign-up", "the address is not an e-mail address");
    if (!IsValidUtf8(*email)) return Refuse(response, 400, "a sign-up", "the address is not UTF-8");
    const auto query = QueryOf(request);
    const auto* account = FindField(query, "u");
    const auto* list = FindField(query, "id");
    const auto* group = FindField(*form, "group[27906]");
    // Only the e-mail is required; a missing account, list or group is kept as an empty string.
    SignUp signUp{*email, account ? *account : "", list ? *list : "", group ? *group : "", NowMillis()};
    for (const auto* text : {&signUp.account, &signUp.list, &signUp.group})
        if (text->size() > kLongestText || !IsValidUtf8(*text))
            return Refuse(response, 400, "a sign-up", "an identifier is too long or not UTF-8");
    // The hidden anti-robot field is empty when a person filled the form in: a robot's
    // sign-up is answered like any other and not kept.
    const std::string robotField = "b_" + signUp.account + "_" + signUp.list;
    // With u=abc and id=12 in the query, the field looked for is b_abc_12.
    if (const auto* robot = FindField(*form, robotField); robot && !robot->empty()) {
        LogLineWarning("dropped a sign-up that filled the anti-robot field");
        response.set_content("OK", "text/plain; charset=utf-8");
        return;
    }
    StoreAndAnswer(std::move(signUp), response, "OK");
}

void Service::GetHealth(const httplib::Request&, httplib::Response& response) {
    if (!storage_.Ping()) {
        response.status = 503;
        response.set_content("the database does not answer\n", "text/plain; charset=utf-8");
        return;
    }
    response.set_content("ok\n", "text/plain; charset=utf-8");
}

// Runs one purge and records its result, failed or not, in purgeStatus_. A StorageError is turned
// into text here because an exception escaping on the purge thread would end the process.
PurgeStatus Service::Purge() {
    PurgeStatus status;
    status.ranAtMs = NowMillis();
    // The cast keeps the product in 64 bits: 25 days are 2,160,000,000 ms, already more than a
    // 32-bit int holds.
    const std::int64_t oldestMs = status.ranAtMs - static_cast<std::int64_t>(options_.retainDays) * 86'400'000;
    status.oldestDayKept = UtcDay(oldestMs);
    try {
        status.removed = storage_.Purge(status.oldestDayKept, oldestMs);
        if (status.removed.events + status.removed.logLines + status.removed.clientEvents > 0)
            LogLineInfo("retention: removed {} events, {} log lines and {} analytics and app events from before {}",
                        status.removed.events, status.removed.logLines, status.removed.clientEvents, status.oldestDayKept);
    } catch (const StorageError& error) {
        status.error = error.what();
        LogLineError("retention: the purge failed: {}", status.error);
    }
    // Locked only to copy the result, not during the database work, so the destructor can set its
    // flag while a purge runs.
    std::lock_guard lock(purgeMutex_);
    purgeStatus_ = status;
    return status;
}

// The first purge runs at start-up, each later one about purgeEvery after the previous one ended.
void Service::PurgeLoop() {
    std::unique_lock lock(purgeMutex_);
    while (!stopping_) {
        // Purge locks purgeMutex_ itself, so holding it across the call would deadlock the thread.
        lock.unlock();
        Purge();
        lock.lock();
        // The predicate is tested before the first wait, so a stop requested during the purge is
        // seen at once, and a spurious wake-up doesn't bring the next purge forward.
        purgeWake_.wait_for(lock, options_.purgeEvery, [this] { return stopping_; });
    }
}

}  // namespace server
