// A sharp copy's row blended eight pixels at a time gives the very pixels of the one-pixel
// loop: random pictures, tints, steps and starts in and out of the picture.
#if LEARNAPP_HAS_DESKTOP

#include "app/desktop/SharpRow.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#ifdef LEARNAPP_SHARP_ROW_AVX2  // the eight-pixel row exists on x86 only

namespace {

TEST(SharpRow, EightAtATimeGivesThePixelsOfOneAtATime) {
    std::mt19937 random(7);
    std::vector<std::uint32_t> picture(64 * 64);
    for (auto& pixel : picture) pixel = random();
    const auto weight = [&] { return app::desktop::SharpRow::Weight(random() % 3 == 0 ? 255 : random() % 256); };
    int vectorRows = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        app::desktop::SharpRow row;
        row.pixels = picture.data();
        row.stride = 64;
        row.width = std::int64_t(40 + random() % 24) << 16;
        row.height = std::int64_t(40 + random() % 24) << 16;
        row.du = std::int64_t(random() % 200000) - 100000;
        row.dv = std::int64_t(random() % 200000) - 100000;
        row.wr = weight(), row.wg = weight(), row.wb = weight(), row.wa = weight();
        row.white = trial % 4 == 0;
        if (row.white) row.wr = row.wg = row.wb = 256;
        const int count = 8 + int(random() % 60);
        const std::int64_t u = std::int64_t(random() % (80 << 16)) - (10 << 16);
        const std::int64_t v = std::int64_t(random() % (80 << 16)) - (10 << 16);
        std::vector<std::uint32_t> one(static_cast<std::size_t>(count));
        for (auto& pixel : one) pixel = random();
        std::vector<std::uint32_t> eight = one;
        row.Blend1(one.data(), count, u, v);
        if (!row.Vectors(count, u, v)) continue;  // no AVX2 here: only the one-pixel loop runs
        ++vectorRows;
        const int done = row.Blend8(eight.data(), count, u, v);
        row.Blend1(eight.data() + done, count - done, u + row.du * done, v + row.dv * done);
        ASSERT_EQ(eight, one) << "trial " << trial;
    }
    if (__builtin_cpu_supports("avx2")) {
        EXPECT_EQ(vectorRows, 2000);
    }
}

}  // namespace

#endif
#endif
