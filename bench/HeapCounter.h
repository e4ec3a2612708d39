#pragma once
// Counts heap allocations of the whole program (operator new is replaced in HeapCounter.cpp), so
// a benchmark can report allocations per steady frame.

#include <cstdint>

namespace bench {

std::uint64_t HeapAllocations();

}  // namespace bench
