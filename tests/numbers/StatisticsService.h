#pragma once
// A statistics service on loopback for the numbers tests: a real HTTP server that keeps every
// form posted to it (the query and the fields in order), and the world setting that points the
// app's "statisticsUrl" at it.
//
//   StatisticsService service;
//   NumbersWorld world(WithService(service));
//   ... StepUntil(frame, [&] { return service.posts().size() == 2; }) ...

#include "engine/Web.h"
#include "tests/numbers/NumbersWorld.h"
#include "tests/support/LoopbackServer.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace numbers_tests {

struct Post {
    std::string query;
    engine::FormFields fields;
};

inline std::string Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') out.push_back(' ');
        else if (text[i] == '%' && i + 2 < text.size()) {
            out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else out.push_back(text[i]);
    }
    return out;
}

inline engine::FormFields Fields(std::string_view body) {
    engine::FormFields fields;
    while (!body.empty()) {
        const auto amp = body.find('&');
        const auto pair = body.substr(0, amp);
        const auto eq = pair.find('=');
        fields.emplace_back(Decode(pair.substr(0, eq)), eq == std::string_view::npos ? "" : Decode(pair.substr(eq + 1)));
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
    }
    return fields;
}

class StatisticsService {
public:
    // Answers the first `failures` posts with 500, the rest with 200.
    explicit StatisticsService(int failures = 0) : failures_(failures) {
        server.http.Post("/stats", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            const auto query = request.target.substr(request.target.find('?') + 1);
            posts_.push_back({query, Fields(request.body)});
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
