// The letters progress file. A document that loads reads back the same after it is written; a
// damaged one keeps the bytes that would be set aside exactly as read.

#include "fuzz/FuzzSupport.h"
#include "letters/ProgressFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::LogPromise log;
    const auto text = fuzz::Text(data, size);
    letters::ProgressValues values;
    const auto outcome = letters::ParseProgress(text, values);
    if (outcome.result == letters::ProgressRead::Failed) {
        FUZZ_CHECK(outcome.text == text);
        FUZZ_CHECK(!outcome.error.empty() && outcome.error.size() < 512);
        return 0;
    }
    FUZZ_CHECK(outcome.result == letters::ProgressRead::Loaded);
    const auto written = letters::ProgressDocument(values);
    letters::ProgressValues again;
    FUZZ_CHECK(letters::ParseProgress(written, again).result == letters::ProgressRead::Loaded);
    FUZZ_CHECK(again.counters == values.counters);
    FUZZ_CHECK(again.phonicMode == values.phonicMode);
    FUZZ_CHECK(again.additionalPlaytime == values.additionalPlaytime);
    FUZZ_CHECK(letters::ProgressDocument(again) == written);
    return 0;
}
