// The remote configuration's answer, as a server sends it. Reading it never recurses past the
// depth bound (a 400,000-level answer once overflowed the stack), every key and value read is
// UTF-8, and a value kept as JSON text reads back to the same text.

#include "engine/text/JsonLimits.h"
#include "engine/text/Utf8.h"
#include "fuzz/FuzzSupport.h"
#include "services/clients/RemoteConfigValues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::LogPromise log;
    const auto text = fuzz::Text(data, size);
    const auto values = services::ParseRemoteConfig(text);
    if (!values) return 0;
    FUZZ_CHECK(engine::JsonDepthWithin(text, engine::kMaxJsonDepth));
    for (const auto& [key, value] : *values) {
        FUZZ_CHECK(engine::IsUtf8(key));
        FUZZ_CHECK(engine::IsUtf8(value));
        const auto again = engine::ParseOutsideJson(value);
        if (!again.is_discarded() && !again.is_string() && !again.is_number_float())
            FUZZ_CHECK(engine::JsonValueText(again) == value);
    }
    return 0;
}
