/*
 * Requests are checked on the caller's side, run by a worker and answered through callbacks in a
 * later Deliver. Send registers the callback first, then refuses the request or submits it under
 * the same ticket; Deliver gathers refusals and worker results in finished_ and completes them by
 * ticket. A routine takes the same path: its awaiter sends the request with a callback that fills
 * a shared slot, and cancels it if destroyed before that.
 */
#include "engine/net/Web.h"

#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebWorker.h"
#include "engine/scene/Engine.h"

#include <algorithm>

namespace engine {
namespace {

// A setting can only tighten a limit: with a default of 10, a value of 3 is taken, while 12 or 0
// is logged and leaves 10.
void Lower(const Settings& settings, const char* key, double& limit) {
    const auto value = settings.GetNumber(key);
    if (!value) return;
    if (*value <= 0 || *value > limit) {
        LogError("Setting {} = {} is outside (0, {}] seconds; the limit stays {}", key, *value, limit, limit);
        return;
    }
    limit = *value;
}

}  // namespace

WebLimits WebLimits::From(const Settings& settings) {
    WebLimits limits;
    Lower(settings, "webConnectTimeout", limits.connectTimeout);
    Lower(settings, "webTimeout", limits.timeout);
    return limits;
}

std::string_view WebResult::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                // Only the asked name is lowered; the stored keys must already be in lower case to
                // match.
                return a == std::tolower(static_cast<unsigned char>(b));
            }))
            return value;
    return {};
}

std::string QuoteAnswer(std::string_view answer, std::size_t most) {
    if (answer.size() <= most) return std::string(answer);
    // answer[end] is the first byte left out. With most at 200 and a two-byte character at 199 and
    // 200, end steps back to 199 and the character is dropped whole.
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(answer[end]) & 0xC0) == 0x80) --end;  // a character's middle
    return fmt::format("{} ... ({} bytes)", answer.substr(0, end), answer.size());
}

WebRequest WebRequest::PostForm(std::string url, const FormFields& fields) {
    return WebRequest{std::move(url), EncodeForm(fields), "application/x-www-form-urlencoded", Answer::Text};
}

WebRequest WebRequest::PostJson(std::string url, std::string json) {
    return WebRequest{std::move(url), std::move(json), "application/json", Answer::Text};
}

WebRequest WebRequest::Get(std::string url) { return WebRequest{std::move(url), std::nullopt, {}, Answer::Text}; }

WebRequest WebRequest::GetPicture(std::string url) {
    return WebRequest{std::move(url), std::nullopt, {}, Answer::Picture};
}

WebRequest::Awaiter::~Awaiter() {
    if (web && !done()) web->Cancel(ticket);
}

void WebRequest::Awaiter::await_suspend(Routine::Handle h) {
    web = &detail::EngineOf(h).web();
    // Set before the move below, so that the flag travels with the request.
    request.awaited = true;
    ticket = web->Send(std::move(request), Filler());
    Wait(h);
}

Web::Web(const Settings& settings) : settings_(settings) {}

// Defined here, where WebWorker is complete, as its unique_ptr needs.
Web::~Web() = default;

WebTicket Web::Send(WebRequest request, Callback done, Object* owner) {
    const auto ticket = pending_.Add(std::move(done), owner, request.url);
    const std::uint64_t id = ticket.value;
    const auto scheme = SchemeOf(request.url);
    if (request.url.empty()) {
        refused_.push_back(Refused{id, "No address is set for this request"});
    } else if (scheme != "http" && scheme != "https") {
        refused_.push_back(Refused{id, "Only http and https addresses are requested: " + request.url});
    } else {
        // The first request that passes the checks fixes the limits for the worker's life.
        if (!limitsRead_) {
            limits_ = WebLimits::From(settings_);
            limitsRead_ = true;
        }
        if (!worker_) worker_ = std::make_unique<WebWorker>(limits_);
        worker_->Submit(id, std::move(request));
        ++sent_;
    }
    return ticket;
}

void Web::Cancel(WebTicket ticket) {
    if (!pending_.Remove(ticket)) return;
    std::erase_if(refused_, [&](const Refused& r) { return r.id == ticket.value; });
    if (worker_) worker_->Cancel(ticket.value);
}

bool Web::WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    return !worker_ || worker_->WaitUntilIdle(deadline);
}

void Web::Deliver() {
    if (pending_.empty()) return;
    for (auto& refused : refused_) {
        WebResult result;
        result.error = std::move(refused.error);
        finished_.emplace_back(refused.id, std::move(result));
    }
    // Emptied before the callbacks run, as one may call Send and add a refusal, which then waits
    // for the next call.
    refused_.clear();
    if (worker_) worker_->TakeFinished(finished_);
    // Results of requests cancelled meanwhile (by an earlier callback, too) find no callback.
    for (const auto& [id, result] : finished_) pending_.Complete(id, result);
    finished_.clear();
}

}  // namespace engine
