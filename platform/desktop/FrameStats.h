// FrameStats: frame times collected by the benchmark mode, summarised as the figures docs/performance.md
// reports (frames per second, median and 99th-percentile frame time).
#pragma once

#include <cstddef>
#include <vector>

namespace Desktop {

class FrameStats {
public:
    void Add(double seconds) { _samples.push_back(seconds); }
    [[nodiscard]] std::size_t Count() const { return _samples.size(); }
    [[nodiscard]] double Total() const;
    // Frames over total time; 0 with no frames.
    [[nodiscard]] double FramesPerSecond() const;
    // Nearest-rank percentile, p in [0, 1]; 0 with no frames.
    [[nodiscard]] double Percentile(double p) const;
    [[nodiscard]] double Median() const { return Percentile(0.5); }

private:
    std::vector<double> _samples;
};

} // namespace Desktop
