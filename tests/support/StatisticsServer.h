#pragma once
// The parents' statistics service as the tests see it: a real HTTP server on loopback that keeps
// every post to "/stats" (query, fields and event id, in the order they came) and answers as the
// test says; and the outbox file as the app left it in a data folder.
//
//   StatisticsServer service;                 service.status = 503;   // down for a while
//   ... service.arrivals(), service.kept()    each event id once, in the order first seen
//   OutboxEventIds(dataFolder)                the event ids the outbox file holds, oldest first

#include "core/StatisticsOutbox.h"
#include "tests/support/FormBody.h"
#include "tests/support/LoopbackServer.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

class StatisticsServer {
public:
    struct Arrival {
        std::string query;
        engine::FormFields fields;  // the event id taken off
        std::string eventId;        // the last field's value when it is "event_id", else empty
    };

    // On a free port, or on the one given (a service that comes back where it was).
    explicit StatisticsServer(int port = 0) {
        server.http.Post("/stats", [this](const httplib::Request& request, httplib::Response& response) {
            std::size_t number = 0;
            {
                std::lock_guard lock(mutex_);
                Arrival arrival{request.target.substr(request.target.find('?') + 1), FormFieldsOf(request.body), {}};
                if (!arrival.fields.empty() && arrival.fields.back().first == "event_id") {
                    arrival.eventId = arrival.fields.back().second;
                    arrival.fields.pop_back();
                }
                arrivals_.push_back(std::move(arrival));
                number = arrivals_.size();
            }
            if (stallFrom > 0 && number >= static_cast<std::size_t>(stallFrom)) {
                stalled = true;
                server.Stall(kLongestWait);
            }
            response.status = status;
            if (!retryAfter.empty()) response.set_header("Retry-After", retryAfter);
            response.set_content("ok", "text/plain");
        });
        server.Start(port);
    }
    std::string url() const { return server.Url("/stats"); }
    std::vector<Arrival> arrivals() {
        std::lock_guard lock(mutex_);
        return arrivals_;
    }
    std::vector<std::string> eventIds() {
        std::vector<std::string> ids;
        for (const auto& arrival : arrivals()) ids.push_back(arrival.eventId);
        return ids;
    }
    // The events as the service keeps them: each event id once, in the order they first came.
    std::vector<Arrival> kept() {
        std::vector<Arrival> events;
        std::set<std::string> seen;
        for (auto& arrival : arrivals())
            if (seen.insert(arrival.eventId).second) events.push_back(std::move(arrival));
        return events;
    }

    std::atomic<int> status{200};
    std::string retryAfter;       // set while no post is on its way
    std::atomic<int> stallFrom{0};  // posts from this number on (1: the first) are held until released
    std::atomic<bool> stalled{false};
    LoopbackServer server;

private:
    std::mutex mutex_;
    std::vector<Arrival> arrivals_;
};

// A port on loopback where nothing listens: a service that is down.
inline int DeadPort() {
    LoopbackServer reserved;
    reserved.Start();
    return reserved.port();
}

inline std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The event ids the outbox file of the data folder holds, oldest first.
inline std::vector<std::string> OutboxEventIds(const std::filesystem::path& data) {
    std::vector<std::string> ids;
    const auto document =
        nlohmann::json::parse(FileText(data / std::string(core::StatisticsOutbox::kFileName)), nullptr, false);
    if (!document.is_object() || !document.contains("events")) return ids;
    for (const auto& event : document["events"]) ids.push_back(event["event_id"].get<std::string>());
    return ids;
}

}  // namespace testing_support
