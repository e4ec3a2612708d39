/*
 * Counts frames into a histogram of their times, from which the 99th percentile is read without
 * storing or sorting single times.
 */
#include "app/desktop/FrameStatistics.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace app::desktop {

void FrameStatistics::Record(double seconds, bool presented) {
    ++frames_;
    if (!presented) ++skipped_;
    totalSeconds_ += seconds;
    // Clamped before the conversion, so an overlong time lands in the last bucket: 0.01234 s goes
    // to bucket 123.
    const auto bucket = std::size_t(std::clamp(std::floor(seconds / kBucket), 0.0, double(buckets_.size() - 1)));
    ++buckets_[bucket];
}

double FrameStatistics::percentile99Milliseconds() const {
    if (frames_ == 0) return 0;
    // The rank to reach, rounded up: 149 of 150 frames. The answer is that bucket's upper edge.
    const auto wanted = std::uint64_t(std::ceil(double(frames_) * 0.99));
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < buckets_.size(); ++i) {
        seen += buckets_[i];
        if (seen >= wanted) return double(i + 1) * kBucket * 1000;
    }
    return double(buckets_.size()) * kBucket * 1000;
}

std::string FrameStatistics::Line() const {
    return fmt::format("Frame stats: {} frames, mean {:.2f} ms, 99th percentile {:.1f} ms, {} presents skipped", frames_,
                       meanMilliseconds(), percentile99Milliseconds(), skipped_);
}

}  // namespace app::desktop
