#pragma once
// The outbox file (StatisticsOutbox.h), one JSON object:
//
//   {"events": [{"game": "math", "id": "<40 hex>", "setLng": "fi",
//                "fields": [["task", "CompareTask"], ["action", "Finished"], ...],
//                "event_id": "<UUIDv7>"}, ...]}     oldest first
//
// Every value is checked on reading, since each ends up in a post's address or form: an event
// that is not of this shape is left out, and the file counts as damaged.

#include "core/StatisticsOutbox.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct ParsedOutbox {
    std::vector<StatisticsEvent> events;  // those of the right shape, in order
    std::string problem;                  // the first thing wrong with the file, empty when none
};

ParsedOutbox ParseOutbox(std::string_view text);
std::string OutboxText(const std::deque<StatisticsEvent>& events);

}  // namespace core
