// Nearest-rank percentiles over a sorted copy.
#include "desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Desktop {

// Works out totals, rates and percentiles afresh from the stored samples on each call, so adding a
// sample needs no other update.
double FrameStats::Total() const {
    return std::accumulate(_samples.begin(), _samples.end(), 0.0);
}

double FrameStats::FramesPerSecond() const {
    const double total = Total();
    return total > 0.0 ? static_cast<double>(_samples.size()) / total : 0.0;
}

double FrameStats::Percentile(double p) const {
    if (_samples.empty())
        return 0.0;
    std::vector<double> sorted = _samples;
    std::sort(sorted.begin(), sorted.end());
    const double clamped = std::clamp(p, 0.0, 1.0);
    // Ten samples and p 0.99 give rank 10, index 9; p 0 gives rank 0, raised to 1 below.
    const auto rank = static_cast<std::size_t>(std::ceil(clamped * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace Desktop
