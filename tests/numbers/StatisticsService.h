#pragma once
// A statistics service on loopback for the numbers tests: a real HTTP server that keeps every
// form posted to it (the query, the fields in order and the event id), and the world setting
// that points the app's "statisticsUrl" at it. As the real service does, it refuses (400) a post
// whose last field is not a well-formed "event_id"; a repeat of an event id is kept in the list
// (so tests see it) and answered like the first.
//
//   StatisticsService service;
//   NumbersWorld world(WithService(service));
//   ... StepUntil(frame, [&] { return service.posts().size() == 2; }) ...

#include "core/Statistics.h"
#include "engine/net/Web.h"
#include "tests/numbers/NumbersWorld.h"
#include "tests/support/FormBody.h"
#include "tests/support/LoopbackServer.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace numbers_tests {

struct Post {
    std::string query;
    engine::FormFields fields;  // without the event id
    std::string eventId;
};

class StatisticsService {
public:
    // Answers the first `failures` posts with 500, the rest with 200.
    explicit StatisticsService(int failures = 0) : failures_(failures) {
        server.http.Post("/stats", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            const auto query = request.target.substr(request.target.find('?') + 1);
            auto fields = testing_support::FormFieldsOf(request.body);
            if (fields.empty() || fields.back().first != "event_id" || !core::IsEventId(fields.back().second)) {
                response.status = 400;
                response.set_content("no event id", "text/plain");
                return;
            }
            const auto eventId = fields.back().second;
            fields.pop_back();
            posts_.push_back({query, std::move(fields), eventId});
            response.status = failures_-- > 0 ? 500 : 200;
            response.set_content("ok", "text/plain");
        });
        server.Start();
    }
    std::string url() const { return server.Url("/stats"); }
    std::vector<Post> posts() {
        std::lock_guard lock(mutex_);
        return posts_;
    }

    testing_support::LoopbackServer server;

private:
    std::mutex mutex_;
    std::vector<Post> posts_;
    int failures_;
};

inline Setting WithService(const StatisticsService& service, std::string language = "EN") {
    Setting setting(std::move(language));
    setting.settings = {{"statisticsUrl", service.url()}};
    return setting;
}

}  // namespace numbers_tests
