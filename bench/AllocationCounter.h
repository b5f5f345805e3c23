// AllocationCounter: counts every operator new of the benchmark program (the program's replacement of
// the global allocation functions lives beside it), so a benchmark can report allocations per frame.
#pragma once

#include <cstdint>

class AllocationCounter {
public:
    // Allocations since the program started.
    [[nodiscard]] static std::uint64_t Count();
};
