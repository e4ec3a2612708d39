#pragma once
// The service's endpoints, one per address the app's settings name:
//
//   POST /                 statisticsUrl: a play event (?id=&setLng=&game_id=, form fields)
//   GET  /                 the parents' page of ?id=&setLng=&game_id= (the same address)
//   POST /delete           the page's delete button: a confirmation, then the child's data goes
//   GET  /api/progress     ?id=&game_id=: the page's figures as JSON
//   POST /tobbulog.php     remoteLogUrl: form field "Log"
//   POST /analytics        analyticsUrl: a JSON object {"name": ..., ...}
//   POST /appevents        appEventsUrl: the same for app events
//   GET  /config           remoteConfigUrl: the --config values as a JSON object
//   GET  /dynads/FILE      contentServer + "/dynads/": the ads feed and pictures (--content)
//   POST /subscribe/post   newsletterHost: a sign-up (stored, never mailed)
//   GET  /healthz          200 when the database answers, else 503
//   GET  /admin, /admin/signups.csv   the operator's view, behind the token (Admin.cpp)
//
// A post is answered 2xx only once it is committed (GroupCommit). A bad post gets a 4xx with a
// short reason and one log line, and nothing is stored; with the database gone posts and
// /healthz get 503 until it is back.

#include "server/GroupCommit.h"
#include "server/Http.h"
#include "server/RateLimiter.h"
#include "server/Storage.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace server {

inline constexpr std::size_t kLargestBody = 64 * 1024;

struct ServiceOptions {
    int retainDays = 365;
    double postsPerSecond = 100;  // per source; 0: no limit
    double burst = 1000;
    std::string contentDir;                            // empty: no ads feed
    nlohmann::json remoteConfig = nlohmann::json::object();
    std::optional<std::string> adminToken;             // none: /admin is closed
    std::chrono::minutes purgeEvery{60};
};

struct PurgeStatus {
    std::int64_t ranAtMs = 0;  // 0: not yet
    std::string oldestDayKept;
    PurgeCounts removed;
    std::string error;
};

class Service {
public:
    Service(Storage& storage, ServiceOptions options);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Adds the routes and limits to the server.
    void Install(httplib::Server& http);

    // Removes what is older than the retention window now (the service also does it at start
    // and every purgeEvery).
    PurgeStatus Purge();

private:
    void PostStatistics(const httplib::Request& request, httplib::Response& response);
    void GetPage(const httplib::Request& request, httplib::Response& response);
    void PostDelete(const httplib::Request& request, httplib::Response& response);
    void GetProgress(const httplib::Request& request, httplib::Response& response);
    void PostLog(const httplib::Request& request, httplib::Response& response);
    void PostClientEvent(const char* source, const httplib::Request& request, httplib::Response& response);
    void PostSignUp(const httplib::Request& request, httplib::Response& response);
    void GetHealth(const httplib::Request& request, httplib::Response& response);
    void InstallAdmin(httplib::Server& http);
    bool Authorised(const httplib::Request& request) const;

    // Answers 429 with Retry-After when the request's source posts faster than the limit.
    bool TooFast(const httplib::Request& request, httplib::Response& response);
    // Stores a record and answers: 200 with `body` once committed, 503 when it could not be.
    void StoreAndAnswer(Record record, httplib::Response& response, std::string_view body);
    void PurgeLoop();

    Storage& storage_;
    ServiceOptions options_;
    GroupCommit writer_;
    RateLimiter limiter_;
    std::mutex purgeMutex_;
    PurgeStatus purgeStatus_;
    std::condition_variable purgeWake_;
    bool stopping_ = false;
    std::thread purgeThread_;
};

// A 4xx answer with a short reason, and its one log line.
void Refuse(httplib::Response& response, int status, std::string_view what, std::string_view reason);

}  // namespace server
