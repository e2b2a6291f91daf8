#pragma once

#include <cstddef>

// Counts calls of the global operator new in the program it is linked into (a test or a
// benchmark), to show that a path allocates nothing.
size_t AllocationCount();

// Number of allocations made while running f.
template <class F>
size_t AllocationsDuring(F&& f) {
    const size_t before = AllocationCount();
    f();
    return AllocationCount() - before;
}
