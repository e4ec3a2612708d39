/*
 * Queues statistics events, stores them in a file and posts them one at a time, oldest first. Post
 * only appends; Update does the saving and sending, and Answered removes the event or sets the
 * time of the next try. A failed post stays queued, so an event leaves when it is accepted,
 * refused for good or pushed out by the capacity limit. inFlight_ holds the id of the event being
 * sent, and while it is set no other is sent. unsaved_ asks for a save at once, changed_ for one
 * that may wait.
 */
#include "core/StatisticsOutbox.h"

#include "core/Statistics.h"
#include "core/StatisticsOutboxFile.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Log.h"
#include "engine/net/Web.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <charconv>
#include <thread>

namespace core {
namespace {

// The service refuses this event for good: it is no use sending it again.
bool Refused(long status) { return status >= 400 && status < 500 && status != 408 && status != 429; }

// Reads only the form given in seconds; a date does not parse and gives 0, which asks for no extra
// wait. Writing the test as !(seconds > 0) also catches a parsed NaN.
double RetryAfterSeconds(std::string_view header) {
    while (!header.empty() && header.front() == ' ') header.remove_prefix(1);
    double seconds = 0;
    const auto [end, error] = std::from_chars(header.data(), header.data() + header.size(), seconds);
    if (error == std::errc::result_out_of_range) return StatisticsOutbox::kLongestRetryAfter;
    if (error != std::errc() || end == header.data() || !(seconds > 0)) return 0;
    return std::min(seconds, StatisticsOutbox::kLongestRetryAfter);
}

std::string TaskOf(const StatisticsEvent& event) {
    for (const auto& [name, value] : event.fields)
        if (name == "task") return value;
    return "?";
}

std::string FoldedNote(long folded) {
    return folded > 0 ? fmt::format(" ({} more since the last line)", folded) : std::string();
}

}  // namespace

// Lets the first line through, then at most one per kLinePeriod, and counts those held back. The
// caller writes that count with its next line and sets folded back to 0 itself.
bool StatisticsOutbox::FoldedLine::Admit(double now) {
    if (last && now < *last + kLinePeriod) {
        ++folded;
        return false;
    }
    last = now;
    return true;
}

StatisticsOutbox& StatisticsOutbox::Of(engine::Engine& engine) {
    if (auto* outbox = engine.FindObjectOfType<StatisticsOutbox>(true)) return *outbox;
    auto& object = engine.CreateObject("StatisticsOutbox");
    engine.DontDestroyOnLoad(&object);
    return object.AddComponent<StatisticsOutbox>();
}

void StatisticsOutbox::Awake() {
    base_ = engine().settings().Get("statisticsUrl");
    if (const auto problem = StatisticsBaseProblem(base_); !problem.empty()) {
        // The value itself is not written out: a query may hold a key.
        engine::LogError("StatisticsOutbox: the setting statisticsUrl is refused: {}; no statistics are sent", problem);
        // An empty base is the off switch: Post, PageLink and the sending in Update all test for
        // it.
        base_.clear();
    }
    const auto& folder = engine().config().dataDir;
    writable_ = !folder.empty() && engine().storesWritable();
    // Without a writable store the queue still works, but only in memory.
    if (!writable_) return;
    file_ = folder / kFileName;
    Load();
}

std::string StatisticsOutbox::PageLink(std::string_view game, std::string_view deviceId,
                                       std::string_view language) const {
    if (base_.empty()) return {};
    return StatisticsAddress(base_, deviceId, language, game);
}

void StatisticsOutbox::Post(std::string_view game, std::string_view deviceId, std::string_view language,
                            engine::FormFields fields) {
    if (base_.empty()) return;
    std::string lower(language);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    while (queue_.size() >= kCapacity) {
        // The oldest that is not on its way goes.
        auto oldest = queue_.begin();
        // The event being sent keeps its place so that Answered can still find it, and the next
        // oldest goes instead. This needs a kCapacity of at least 2.
        if (!inFlight_.empty() && oldest->eventId == inFlight_) ++oldest;
        if (dropLine_.Admit(engine().time())) {
            engine::LogWarning("StatisticsOutbox: the outbox holds {} events, its most; the oldest ({}) is dropped{}",
                               kCapacity, TaskOf(*oldest), FoldedNote(dropLine_.folded));
            dropLine_.folded = 0;
        }
        queue_.erase(oldest);
    }
    // The id is given once, here, so every retry of the event carries the same one.
    queue_.push_back({std::string(game), std::string(deviceId), std::move(lower), std::move(fields), NewEventId()});
    unsaved_ = true;
}

void StatisticsOutbox::Update() {
    const double now = engine().time();
    // New events are saved at the next Update, while removals may wait for kLazySave. A lost
    // removal only means that the event is posted again under its old id.
    const bool saveDue = unsaved_ || (changed_ && now >= lastSave_ + kLazySave);
    // A negative saveFailedAt_ means that the last write did not fail; after a failure the next
    // try waits for kLinePeriod instead of coming with each Update.
    if (saveDue && (saveFailedAt_ < 0 || now >= saveFailedAt_ + kLinePeriod)) Save();
    if (inFlight_.empty() && !base_.empty() && !queue_.empty() && now >= nextTry_) SendOldest();
}

void StatisticsOutbox::OnApplicationPause(bool paused) {
    // Ignores both waiting times of Update, as the application may not come back from the pause.
    if (paused && (unsaved_ || changed_)) Save();
}

// Gives a post under way up to kQuitWait to be answered; the loop ends early once Answered clears
// inFlight_. Saving comes after it, so that an event accepted in that time is not stored for
// another run.
void StatisticsOutbox::OnApplicationQuit() {
    const auto end = std::chrono::steady_clock::now() + kQuitWait;
    while (!inFlight_.empty() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        engine().web().Deliver();
    }
    if (unsaved_ || changed_) Save();
}

// Needs a queue that is not empty, which Update has checked.
void StatisticsOutbox::SendOldest() {
    const auto& event = queue_.front();
    // A copy, so that the event's own fields do not gain another event_id with each retry.
    auto form = event.fields;
    form.emplace_back("event_id", event.eventId);
    // Set before Send, so that an answer finds it set however soon it comes.
    inFlight_ = event.eventId;
    engine().web().Send(
        engine::WebRequest::PostForm(StatisticsAddress(base_, event.deviceId, event.language, event.game), form),
        [this, eventId = event.eventId](const engine::WebResult& result) { Answered(eventId, result); }, this);
}

void StatisticsOutbox::Answered(const std::string& eventId, const engine::WebResult& result) {
    inFlight_.clear();
    // Looked up by id instead of taking the front, and a missing event is accepted. The task name
    // is read before strike can erase the event.
    const auto event = std::find_if(queue_.begin(), queue_.end(), [&](const auto& e) { return e.eventId == eventId; });
    const auto task = event == queue_.end() ? std::string("?") : TaskOf(*event);
    const auto strike = [&] {
        if (event == queue_.end()) return;
        queue_.erase(event);
        changed_ = true;
    };
    if (result.ok()) {
        strike();
        retryDelay_ = 0;
        // Lets the next Update send the next event without a wait.
        nextTry_ = 0;
        if (failureLine_.folded > 0)
            engine::LogMessage("StatisticsOutbox: the statistics service answers again{}", FoldedNote(failureLine_.folded));
        failureLine_.folded = 0;
        return;
    }
    // No wait is set: nextTry_ had already passed when this event was sent, so the next one
    // follows at the next Update.
    if (Refused(result.status)) {
        engine::LogError("StatisticsOutbox: the service refused the statistics post {} ({}); it is dropped", task,
                         result.error);
        strike();
        return;
    }
    // The wait doubles with each failure in a row: kFirstRetry, then 2 and 4 times that, up to
    // kLongestRetry. A success starts it over.
    retryDelay_ = retryDelay_ == 0 ? kFirstRetry : std::min(retryDelay_ * 2, kLongestRetry);
    double wait = retryDelay_;
    // Retry-After can only lengthen this one wait; retryDelay_ keeps its own doubling.
    if (result.status == 429) wait = std::max(wait, RetryAfterSeconds(result.Header("retry-after")));
    nextTry_ = engine().time() + wait;
    if (failureLine_.Admit(engine().time())) {
        engine::LogError("StatisticsOutbox: the statistics post {} failed: {}; {} events wait in the outbox{}", task,
                         result.error, queue_.size(), FoldedNote(failureLine_.folded));
        failureLine_.folded = 0;
    }
}

void StatisticsOutbox::Load() {
    const auto read = engine::ReadStoreFile(file_, engine::kStoreFileLimit);
    if (read.status == engine::StoreFileRead::Status::Missing) return;
    if (read.status == engine::StoreFileRead::Status::Refused) {
        engine::LogError("StatisticsOutbox: {} is not read ({}); this run keeps its events in memory only",
                         file_.string(), read.problem);
        // Also keeps Save from writing over the file that could not be read.
        writable_ = false;
        return;
    }
    auto parsed = ParseOutbox(read.text);
    // New events are appended at the end, so cutting from the front keeps the newest kCapacity
    // events.
    if (parsed.events.size() > kCapacity)
        parsed.events.erase(parsed.events.begin(), parsed.events.end() - static_cast<std::ptrdiff_t>(kCapacity));
    queue_.assign(parsed.events.begin(), parsed.events.end());
    if (parsed.problem.empty()) return;
    const auto copy = engine::SetAside(file_, read.text);
    engine::LogError("StatisticsOutbox: {} is damaged ({}); {}; {} events of it are kept", file_.string(), parsed.problem,
                     copy ? "it is kept as " + copy->string() : std::string("no copy of it could be kept, so it is not written over"),
                     queue_.size());
    // Without a copy, the damaged file is the only record of what it held, so Save must leave it
    // alone.
    if (!copy) writable_ = false;
    // Has Update replace the damaged file with the events that were kept; if writing is off, Save
    // only clears the flag.
    changed_ = true;
}

void StatisticsOutbox::Save() {
    lastSave_ = engine().time();
    if (!writable_) {
        // Cleared although nothing was written, or Update would call Save again each time.
        unsaved_ = changed_ = false;
        return;
    }
    if (!engine::WriteFileAtomically(file_, OutboxText(queue_))) {
        // The flags stay set on this path, so the events are still due for saving.
        saveFailedAt_ = engine().time();  // the writer said why; the next try waits a while
        return;
    }
    saveFailedAt_ = -1;
    unsaved_ = changed_ = false;
}

}  // namespace core
