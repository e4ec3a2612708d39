// The cross-promotion feed, as a server sends it. A feed is read whole or refused with a
// reason: never past the depth bound, every id and picture name UTF-8, and a refused feed
// always says why.

#include "engine/text/JsonLimits.h"
#include "engine/text/Utf8.h"
#include "fuzz/FuzzSupport.h"
#include "services/ads/AdFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::LogPromise log;
    const auto text = fuzz::Text(data, size);
    std::string error;
    const auto feed = services::ParseAdFeed(text, error);
    if (!feed) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(error.empty());
    FUZZ_CHECK(engine::JsonDepthWithin(text, engine::kMaxJsonDepth));
    for (const auto* list : {&feed->iphone, &feed->ipad, &feed->play, &feed->amazon})
        for (const auto& record : *list) FUZZ_CHECK(engine::IsUtf8(record.id) && engine::IsUtf8(record.img));
    return 0;
}
