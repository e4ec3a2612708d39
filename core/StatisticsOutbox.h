#pragma once
// The play statistics of both games on their way to the parents' statistics service. An event
// is queued in a bounded outbox kept in the data folder ("statistics-outbox.json") and posted
// from there, one at a time and in order, until the service takes it; so a child's play is not
// lost to a missing network, a slow or failing server or the app quitting.
//
//   driver      StatisticsOutbox::Of(engine)            made once per run, survives screen changes
//   event       outbox.Post(game, id, language, form)   a new event id; kept in the file first
//   next frame  the file is written, then the oldest event is posted to
//               base + "?id=&setLng=&game_id=" with its form and "event_id" last
//   answer      2xx: delivered, gone; 4xx (but 408, 429): refused, dropped with one line;
//               no answer, 5xx, 408, 429: kept, tried again after 2, 4, ... 60 s of engine time
//               (at least as long as Retry-After says, at most an hour)
//   quit        waits up to a second for the post in flight; the rest stays in the file
//
// An event delivered but not yet struck from the file (the app killed meanwhile) is posted again
// at the next start with the same event id: the service keeps it once. Failures are logged one
// line a minute at most (engine time), with the count of those folded into it. When the outbox
// is full the oldest events go, one line a minute at most. A damaged file is set aside
// (engine/io/AtomicFile.h) with one line and the events that could be read are kept.
//
// Nothing is queued while the setting "statisticsUrl" is empty, or refused (a query or a
// fragment); events kept by an earlier run then wait in the file.

#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace core {

struct StatisticsEvent {
    std::string game;           // the service's game id: "math", "letters"
    std::string deviceId;       // the anonymised id (core::GetDeviceIDSHA1)
    std::string language;       // lower case, as the address carries it
    engine::FormFields fields;  // the form of the event, without its event id
    std::string eventId;        // core::NewEventId, made with the event

    bool operator==(const StatisticsEvent&) const = default;
};

class StatisticsOutbox : public engine::Component {
public:
    static constexpr std::size_t kCapacity = 1000;
    static constexpr std::string_view kFileName = "statistics-outbox.json";
    static constexpr double kFirstRetry = 2;            // seconds of engine time after a failure,
    static constexpr double kLongestRetry = 60;         // doubling up to this
    static constexpr double kLongestRetryAfter = 3600;  // a Retry-After beyond this is cut to it
    static constexpr double kLinePeriod = 60;           // one failure (or drop) line per period
    static constexpr double kLazySave = 5;              // delivered events leave the file this late at most
    static constexpr std::chrono::milliseconds kQuitWait{1000};

    // The outbox of this run, made on first use on a root object that survives screen changes.
    static StatisticsOutbox& Of(engine::Engine& engine);

    // The service's base address: the setting "statisticsUrl", empty when unset or refused.
    const std::string& baseAddress() const { return base_; }
    // The parents' page of the child and game (the address the posts go to), empty without a base.
    std::string PageLink(std::string_view game, std::string_view deviceId, std::string_view language) const;
    // Queues an event made now; it is posted at the next chance. Nothing without a base address.
    void Post(std::string_view game, std::string_view deviceId, std::string_view language, engine::FormFields fields);

    const std::deque<StatisticsEvent>& waiting() const { return queue_; }
    // The event id of the post in flight, empty when none is.
    const std::string& sending() const { return inFlight_; }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // At most one line per kLinePeriod; the lines held back are counted into the next.
    struct FoldedLine {
        std::optional<double> last;
        long folded = 0;
        // True when a line may be written now; else the line is counted.
        bool Admit(double now);
    };

    void Load();
    void Save();
    void SendOldest();
    void Answered(const std::string& eventId, const engine::WebResult& result);

    std::string base_;
    std::filesystem::path file_;
    bool writable_ = false;
    std::deque<StatisticsEvent> queue_;
    std::string inFlight_;
    bool unsaved_ = false;    // an event is queued that the file does not hold yet
    bool changed_ = false;    // the file holds events that have gone
    double lastSave_ = 0;
    double saveFailedAt_ = -1;
    double nextTry_ = 0;      // engine time of the next post after a failure
    double retryDelay_ = 0;
    FoldedLine failureLine_;
    FoldedLine dropLine_;
};

}  // namespace core
