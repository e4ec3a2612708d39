#pragma once
// A web request and what came back. Requests run on the network worker (engine/net/Web.h); their
// results reach the main thread at the start of a frame, where a routine waiting for one
// resumes in that frame's routine pass and a callback runs at once.
//
//   Routine Upload() {
//       auto result = co_await WebRequest::PostForm(url, {{"task", "GameLaunched"}, {"measure", "1"}});
//       if (!result.ok()) LogError("{}", result.error);
//   }
//   engine.web().Send(WebRequest::Get(url), [this](const WebResult& r) { Show(r.body); }, this);

#include "engine/net/PendingCallbacks.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Web;

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct WebResult {
    long status = 0;          // HTTP status of the last answer; 0 when none came
    std::string error;        // empty when the request succeeded, else what went wrong
    std::string body;         // the answer's bytes, also those of an error status
    std::vector<std::pair<std::string, std::string>> headers;  // of the last answer, names in lower case
    std::optional<Sprite> sprite;  // a picture request's decoded picture (its body is then empty)

    // No network failure, no error status, an answer within the limits (and a readable picture).
    bool ok() const { return error.empty(); }
    // The value of a header of the answer ("retry-after"), empty when it has none.
    std::string_view Header(std::string_view name) const;
};

// The most of an answer that a log line quotes: an answer is outside text of any length.
inline constexpr std::size_t kQuotedAnswerBytes = 200;

// The start of an answer for a log line: at most `most` bytes (never half a character), and
// when there is more, " ... (N bytes)" after it.
std::string QuoteAnswer(std::string_view answer, std::size_t most = kQuotedAnswerBytes);

struct WebRequest {
    enum class Answer : std::uint8_t { Text, Picture };

    std::string url;
    std::optional<std::string> body;  // a POST of this body; none: a GET
    std::string contentType;          // of the body
    Answer answer = Answer::Text;
    // What the app does next waits for the answer: a routine awaits it (set by co_await), or
    // the caller says so (the remote configuration of the start-up). The headless front end
    // lets no frame begin before such answers are in (Web::WaitUntilIdle); a post whose
    // answer only ends up in a log line or a queue is not waited for.
    bool awaited = false;

    // The fields URL-encoded in the given order (application/x-www-form-urlencoded).
    static WebRequest PostForm(std::string url, const FormFields& fields);
    static WebRequest PostJson(std::string url, std::string json);
    static WebRequest Get(std::string url);
    // The answer is decoded (PNG or JPEG) into WebResult::sprite, named after the address.
    static WebRequest GetPicture(std::string url);

    // `co_await WebRequest::Get(url)` inside a routine sends it and resumes with its result.
    // (Await what the factories return: GCC 12 mangles a braced temporary's strings there.)
    struct Awaiter;
    Awaiter operator co_await() &&;
};

// A routine that stops while it waits (its object deactivated or destroyed) cancels the request.
struct WebRequest::Awaiter : CallbackAwaiter<WebResult> {
    explicit Awaiter(WebRequest r) : request(std::move(r)) {}
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    ~Awaiter();
    void await_suspend(Routine::Handle h);

    WebRequest request;
    Web* web = nullptr;
    WebTicket ticket;
};

inline WebRequest::Awaiter WebRequest::operator co_await() && { return Awaiter(std::move(*this)); }

}  // namespace engine
