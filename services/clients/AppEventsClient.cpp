/*
 * Queues initialisation callbacks until the next Deliver, but handles app events at once, whether
 * or not initialisation has finished. An event becomes one JSON object that is posted or logged,
 * depending on the setting.
 */
#include "services/clients/AppEventsClient.h"

#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/net/Web.h"
#include "engine/text/JsonLimits.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace services {

void AppEventsClient::Init(std::function<void()> onInitComplete) {
    // An empty function is replaced by one that does nothing, so Deliver can call each entry
    // unchecked and a waiting entry still marks a requested initialisation.
    initializing_.push_back(onInitComplete ? std::move(onInitComplete) : [] {});
}

void AppEventsClient::ActivateApp() { LogAppEvent(std::string(kActivateApp), 1, {}); }

void AppEventsClient::LogAppEvent(const std::string& name, float valueToSum, const EventParameters& parameters) {
    nlohmann::json event{{"name", name}, {"value", valueToSum}, {"parameters", nlohmann::json::object()}};
    for (const auto& [key, value] : parameters) event["parameters"][key] = value;
    event["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    const auto& url = settings_.Get("appEventsUrl");
    if (url.empty()) {
        engine::LogMessage("App event: {}", engine::DumpJson(event));
        return;
    }
    // Counts events handed over for sending, whatever the answer; logged ones are not counted.
    ++eventsPosted_;
    web_.Send(engine::WebRequest::PostJson(url, engine::DumpJson(event)), [name](const engine::WebResult& result) {
        if (!result.ok()) engine::LogWarning("App event {} was not posted: {}", name, result.error);
    });
}

void AppEventsClient::Deliver() {
    if (initializing_.empty()) return;
    // The list is moved out first, so a callback that calls Init again waits for the next Deliver
    // instead of changing the vector being walked.
    auto waiting = std::move(initializing_);
    initializing_.clear();
    if (!initFails_) initialized_ = true;
    for (auto& done : waiting) done();
}

}  // namespace services
