#pragma once
// The inner loop of a sharp copy (WindowPixels.h): one window row blended from a picture, one
// pixel at a time or, where the processor has AVX2, eight.

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define LEARNAPP_SHARP_ROW_AVX2 1
#endif

#include <cstddef>
#include <cstdint>

namespace app::desktop {

// One window row of a sharp copy: the picture's pixel at (u, v) in 16.16 fixed point, stepping
// by (du, dv) a pixel; inside when 0 <= u < width and 0 <= v < height. Weights are out of 256
// (255 -> 256), red and blue side by side in one word: a tinted pixel of alpha a over d is
// (c * a + d * (256 - a)) / 256 per channel, to within one step of 255. A clear or outside pixel
// is left as it was (at a = 0 the sum is d itself: no branch on the sparks' ragged edges, which
// would be mispredicted half the time).
struct SharpRow {
    const std::uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    std::int64_t du = 0, dv = 0, width = 0, height = 0;
    std::uint32_t wr = 256, wg = 256, wb = 256, wa = 256;
    bool white = true;

    void Blend(std::uint32_t* out, int count, std::int64_t u, std::int64_t v) const {
        int done = 0;
#ifdef LEARNAPP_SHARP_ROW_AVX2
        if (Vectors(count, u, v)) done = Blend8(out, count, u, v);
#endif
        Blend1(out + done, count - done, u + du * done, v + dv * done);
    }

    void Blend1(std::uint32_t* out, int count, std::int64_t u, std::int64_t v) const {
        for (int x = 0; x < count; ++x, u += du, v += dv) {
            if (u < 0 || v < 0 || u >= width || v >= height) continue;
            const std::uint32_t texel = pixels[(v >> 16) * stride + (u >> 16)];
            const std::uint32_t a = Weight(texel >> 24) * wa >> 8;
            std::uint32_t rb = texel & 0xff00ffu, g = texel & 0xff00u;
            if (!white) {
                rb = ((((texel >> 16) & 255) * wr >> 8) << 16) | ((texel & 255) * wb >> 8);
                g = (g * wg >> 8) & 0xff00u;
            }
            const std::uint32_t d = out[x], keep = 256 - a;
            rb = ((rb * a + (d & 0xff00ffu) * keep) >> 8) & 0xff00ffu;
            g = ((g * a + (d & 0xff00u) * keep) >> 8) & 0xff00u;
            out[x] = 0xff000000u | rb | g;
        }
    }

#ifdef LEARNAPP_SHARP_ROW_AVX2
    // Eight pixels a step where the processor has AVX2 and the row's coordinates fit 32 bits:
    // the same arithmetic as Blend1, channel by channel in 16-bit lanes, the texels gathered.
    bool Vectors(int count, std::int64_t u, std::int64_t v) const {
        static const bool avx2 = __builtin_cpu_supports("avx2");
        constexpr std::int64_t kLimit = std::int64_t(1) << 30;
        const auto fits = [&](std::int64_t n) { return n > -kLimit && n < kLimit; };
        return avx2 && count >= 8 && fits(u) && fits(v) && fits(u + du * count) && fits(v + dv * count) &&
               fits(du * 8) && fits(dv * 8) && width < kLimit && height < kLimit && stride < kLimit;
    }

    [[gnu::target("avx2")]] int Blend8(std::uint32_t* out, int count, std::int64_t u, std::int64_t v) const {
        const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        __m256i us = _mm256_add_epi32(_mm256_set1_epi32(int(u)), _mm256_mullo_epi32(lane, _mm256_set1_epi32(int(du))));
        __m256i vs = _mm256_add_epi32(_mm256_set1_epi32(int(v)), _mm256_mullo_epi32(lane, _mm256_set1_epi32(int(dv))));
        const __m256i stepU = _mm256_set1_epi32(int(du * 8)), stepV = _mm256_set1_epi32(int(dv * 8));
        const __m256i limitU = _mm256_set1_epi32(int(width)), limitV = _mm256_set1_epi32(int(height));
        const __m256i none = _mm256_set1_epi32(-1), rows = _mm256_set1_epi32(int(stride));
        const __m256i redBlue = _mm256_set1_epi32(0x00ff00ff), byte = _mm256_set1_epi32(0xff);
        const __m256i opaque = _mm256_set1_epi32(int(0xff000000u)), full = _mm256_set1_epi32(256);
        const __m256i alphaWeight = _mm256_set1_epi32(int(wa));
        const __m256i tintRedBlue = _mm256_set1_epi32(int(wb | (wr << 16))), tintGreen = _mm256_set1_epi32(int(wg));
        int x = 0;
        for (; x + 8 <= count; x += 8) {
            const __m256i inside =
                _mm256_and_si256(_mm256_and_si256(_mm256_cmpgt_epi32(us, none), _mm256_cmpgt_epi32(vs, none)),
                                 _mm256_and_si256(_mm256_cmpgt_epi32(limitU, us), _mm256_cmpgt_epi32(limitV, vs)));
            const __m256i index =
                _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(vs, 16), rows), _mm256_srli_epi32(us, 16));
            const __m256i texel = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(pixels),
                                                              index, inside, 4);
            const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + x));
            __m256i a = _mm256_srli_epi32(texel, 24);
            a = _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_add_epi32(a, _mm256_srli_epi32(a, 7)), alphaWeight), 8);
            const __m256i keep = _mm256_sub_epi32(full, a);
            const __m256i a2 = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
            const __m256i keep2 = _mm256_or_si256(keep, _mm256_slli_epi32(keep, 16));
            __m256i rb = _mm256_and_si256(texel, redBlue);
            __m256i g = _mm256_and_si256(_mm256_srli_epi32(texel, 8), byte);
            if (!white) {
                rb = _mm256_srli_epi16(_mm256_mullo_epi16(rb, tintRedBlue), 8);
                g = _mm256_srli_epi32(_mm256_mullo_epi16(g, tintGreen), 8);
            }
            const __m256i dRedBlue = _mm256_and_si256(d, redBlue), dGreen = _mm256_and_si256(_mm256_srli_epi32(d, 8), byte);
            rb = _mm256_srli_epi16(
                _mm256_add_epi16(_mm256_mullo_epi16(rb, a2), _mm256_mullo_epi16(dRedBlue, keep2)), 8);
            g = _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi16(g, a2), _mm256_mullo_epi16(dGreen, keep2)), 8);
            const __m256i blended = _mm256_or_si256(_mm256_or_si256(opaque, rb), _mm256_slli_epi32(g, 8));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_blendv_epi8(d, blended, inside));
            us = _mm256_add_epi32(us, stepU);
            vs = _mm256_add_epi32(vs, stepV);
        }
        return x;
    }
#endif

    static std::uint32_t Weight(std::uint32_t v) { return v + (v >> 7); }
};

}  // namespace app::desktop
