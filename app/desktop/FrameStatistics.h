#pragma once
// What a window run's frames cost, for --frame-stats: frames, the mean and 99th-percentile time
// of a frame's own work (input, engine step, drawing, present; the wait for the clock left out),
// and how many frames presented nothing new. Times fall into buckets of a tenth of a
// millisecond, so recording one allocates nothing.

#include <array>
#include <cstdint>
#include <string>

namespace app::desktop {

class FrameStatistics {
public:
    void Record(double seconds, bool presented);
    std::uint64_t frames() const { return frames_; }
    std::uint64_t skipped() const { return skipped_; }
    double meanMilliseconds() const { return frames_ ? totalSeconds_ * 1000 / double(frames_) : 0; }
    // The least time at or under which 99 % of the frames took (to a tenth of a millisecond).
    double percentile99Milliseconds() const;
    std::string Line() const;

private:
    static constexpr double kBucket = 0.0001;  // seconds
    std::array<std::uint32_t, 2001> buckets_{};  // the last one holds 200 ms and more
    std::uint64_t frames_ = 0;
    std::uint64_t skipped_ = 0;
    double totalSeconds_ = 0;
};

}  // namespace app::desktop
