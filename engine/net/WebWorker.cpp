/*
 * A worker thread drives one libcurl multi handle, so callers do not wait for the network. Submit
 * and Cancel only queue work under the mutex and wake the worker; Run takes both queues over,
 * makes a Transfer for each request, starts those the limits allow and turns ended ones into
 * results. TakeFinished hands these to the caller, while WaitUntilIdle sleeps on the count of
 * awaited requests. The constructor sets the multi handle up before the thread starts, and the
 * destructor frees it after the thread has ended.
 */
#include "engine/net/WebWorker.h"

#include "engine/io/PictureDecoder.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace engine {
namespace {

// Workers may be made on different threads, so they share one initialisation; the constructor
// calls this before it makes a handle.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return std::string(text);
}

// Decoded here, off the main thread; the sprite is named after its address.
void DecodeInto(WebResult& result, const std::string& url) {
    auto pixels = DecodePicture(result.body, result.error);
    if (!pixels) return;
    Sprite sprite;
    sprite.name = url;
    sprite.size = Vec2{float(pixels->width), float(pixels->height)};
    sprite.pixels = std::move(pixels);
    result.sprite = std::move(sprite);
    result.body.clear();
}

// Never below 1, because libcurl does not take 0 as a very short time-out: 2.5 seconds give 2500,
// while 0.0004 are cut to 0 and raised to 1.
long Milliseconds(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); }

// The server a request goes to ("https://host:443"): requests to one share its connections.
std::string ServerOf(const std::string& url) {
    CURLU* parsed = curl_url();
    std::string server = url;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        char* port = nullptr;
        // The default port is filled in, so an https address without a port and one with :443 get
        // the same key. An address that does not parse serves whole as its own key.
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
            server = fmt::format("{}://{}:{}", scheme, host, port);
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(parsed);
    return server;
}

}  // namespace

// One request from queue to result. It stays at one heap address, because libcurl keeps pointers
// to it, its error buffer and its request body while the transfer runs.
struct WebWorker::Transfer {
    std::uint64_t id = 0;
    WebRequest request;
    std::string server;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::string statusLine;
    WebResult result;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first, since it still refers to the header list. Both are null for
        // a request that was never started.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        // Checked before the append, so the body never exceeds the limit: with a limit of 1000 and
        // 900 bytes held, a piece of 100 is taken and one of 101 is refused.
        if (t.result.body.size() + bytes > t.maxBytes) {
            t.tooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        t.result.body.append(data, bytes);
        return bytes;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        const std::string_view line(data, bytes);
        if (line.starts_with("HTTP/")) {  // a new answer (after a redirect, or 100 Continue)
            t.statusLine = Trimmed(line);
            t.result.headers.clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            // HTTP header names ignore case, so they are stored in lower case. The value starts
            // after the first colon and may hold more of them. A repeated name gets an entry each
            // time.
            std::string name(line.substr(0, colon));
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            t.result.headers.emplace_back(std::move(name), Trimmed(line.substr(colon + 1)));
        }
        return bytes;
    }
};

WebWorker::WebWorker(WebLimits limits) : limits_(limits) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    // Like a browser: a few connections a host, kept open and reused. Requests beyond them
    // wait in Run, not inside libcurl, where their time-out would already run.
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(kMostPerHost));
    curl_multi_setopt(multi_, CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(kMostAtOnce));
    thread_ = std::thread([this] { Run(); });
}

WebWorker::~WebWorker() {
    // The flag is set before the wake-up, so a worker roused from its poll sees it. The join comes
    // before the clean-up because Run still removes handles from multi_ on its way out.
    stop_.store(true);
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
}

void WebWorker::Submit(std::uint64_t id, WebRequest request) {
    {
        std::lock_guard lock(mutex_);
        // Counted under the same lock that queues the request, so the worker cannot settle it
        // before it is counted.
        if (request.awaited) ++unfinished_;
        submitted_.emplace_back(id, std::move(request));
    }
    curl_multi_wakeup(multi_);
}

// Takes effect in the worker's next round. A request waiting or running then yields no result; one
// that has already finished is not found, and its result is still delivered.
void WebWorker::Cancel(std::uint64_t id) {
    {
        std::lock_guard lock(mutex_);
        cancelled_.push_back(id);
    }
    curl_multi_wakeup(multi_);
}

void WebWorker::TakeFinished(std::vector<Finished>& out) {
    if (!anyFinished_.load(std::memory_order_acquire)) return;
    std::lock_guard lock(mutex_);
    for (auto& finished : finished_) out.push_back(std::move(finished));
    finished_.clear();
    anyFinished_.store(false, std::memory_order_release);
}

bool WebWorker::WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return idle_.wait_until(lock, deadline, [this] { return unfinished_ == 0; });
}

void WebWorker::Run() {
    std::vector<std::unique_ptr<Transfer>> transfers;
    std::vector<std::pair<std::uint64_t, WebRequest>> starting;
    std::vector<std::uint64_t> cancelling;
    std::deque<std::unique_ptr<Transfer>> waiting;  // not sent yet: their server has enough
    std::map<std::string, int> perServer;          // transfers running to each

    // An awaited request no longer counted as unfinished: finished, or cancelled (by the main thread).
    const auto settled = [&](const Transfer& t) {
        if (!t.request.awaited) return;
        std::lock_guard lock(mutex_);
        if (--unfinished_ == 0) idle_.notify_all();
    };

    const auto start = [&](std::unique_ptr<Transfer> t) {
        t->maxBytes = t->request.answer == WebRequest::Answer::Picture ? limits_.maxPictureBytes : limits_.maxTextBytes;
        CURL* easy = t->easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, t->request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(limits_.maxRedirects));
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits_.connectTimeout));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits_.timeout));
        // Refuses an answer whose announced length is too large before its body is read; OnBody
        // covers answers that announce none.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
        // A name server that never answers must not hold the removal of the handle (nor the
        // engine's end): the resolver's thread is left to end by itself.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // Loopback never goes through a proxy that the environment may name.
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "learnapp");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
        if (t->request.body) {
            // libcurl does not copy the body, which the Transfer keeps until the handle is gone.
            // The size is given because otherwise the body would end at its first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body->size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->request.body->c_str());
            t->headers = curl_slist_append(nullptr, ("Content-Type: " + t->request.contentType).c_str());
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
        }
        ++perServer[t->server];
        curl_multi_add_handle(multi_, easy);
        transfers.push_back(std::move(t));
    };

    // Sends waiting requests in their order while their server and the whole have room.
    const auto admit = [&] {
        for (auto it = waiting.begin(); it != waiting.end() && transfers.size() < std::size_t(kMostAtOnce);) {
            // A full server holds back only its own requests: with 8 running to one, a later
            // request to another can still start.
            if (perServer[(*it)->server] >= kMostPerHost) {
                ++it;
                continue;
            }
            start(std::move(*it));
            it = waiting.erase(it);
        }
    };

    // The first matching case decides: over the size limit, another libcurl failure, then a status
    // from 400; only an answer past all three is decoded as a picture. Decoding comes before the
    // lock, so the main thread is not held up by it.
    const auto finish = [&](Transfer& t, CURLcode code) {
        auto& result = t.result;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &result.status);
        if ((code == CURLE_WRITE_ERROR && t.tooLarge) || code == CURLE_FILESIZE_EXCEEDED)
            result.error = fmt::format("The answer is larger than {} bytes", t.maxBytes);
        else if (code != CURLE_OK)
            result.error = t.errorBuffer[0] ? fmt::format("{} ({})", curl_easy_strerror(code), t.errorBuffer)
                                            : std::string(curl_easy_strerror(code));
        else if (result.status >= 400)
            result.error = t.statusLine.empty() ? fmt::format("HTTP error {}", result.status) : QuoteAnswer(t.statusLine);
        else if (t.request.answer == WebRequest::Answer::Picture)
            DecodeInto(result, t.request.url);
        // Result, flag and count change under one lock, so a thread woken from WaitUntilIdle can
        // collect the result at once.
        std::lock_guard lock(mutex_);
        finished_.emplace_back(t.id, std::move(result));
        anyFinished_.store(true, std::memory_order_release);
        if (t.request.awaited && --unfinished_ == 0) idle_.notify_all();
    };

    const auto remove = [&](Transfer* t) {
        // The handle must leave multi_ before the erase below destroys the Transfer, which cleans
        // the handle up. After that t points to nothing valid.
        curl_multi_remove_handle(multi_, t->easy);
        if (--perServer[t->server] == 0) perServer.erase(t->server);
        std::erase_if(transfers, [t](const auto& owned) { return owned.get() == t; });
    };

    while (!stop_.load()) {
        {
            std::lock_guard lock(mutex_);
            starting.swap(submitted_);
            cancelling.swap(cancelled_);
        }
        for (auto& [id, request] : starting) {
            auto t = std::make_unique<Transfer>();
            t->id = id;
            t->server = ServerOf(request.url);
            t->request = std::move(request);
            waiting.push_back(std::move(t));
        }
        starting.clear();
        // Applied after the new requests are queued, so one submitted and cancelled before the
        // same round is found in waiting and never sent.
        for (const auto id : cancelling) {
            const auto same = [id](const auto& t) { return t->id == id; };
            if (const auto found = std::find_if(transfers.begin(), transfers.end(), same); found != transfers.end()) {
                settled(**found);
                remove(found->get());
            } else if (const auto queued = std::find_if(waiting.begin(), waiting.end(), same); queued != waiting.end()) {
                settled(**queued);
                waiting.erase(queued);
            }
        }
        cancelling.clear();
        admit();

        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            const CURLcode code = message->data.result;  // read before the handle is removed
            finish(*t, code);
            remove(t);
        }
        admit();
        // Sleeps until a socket, a libcurl timer or a wake-up calls, at most 1000 ms. A wake-up
        // sent before the poll begins still ends it, so work queued in between does not have to
        // wait.
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Transfers still running are dropped without a result. Their easy handles are freed when the
    // list goes out of scope, before the destructor cleans up multi_.
    for (auto& t : transfers) curl_multi_remove_handle(multi_, t->easy);
}

}  // namespace engine
