/*
 * Replaces the program's global operator new and delete with versions built on malloc and free,
 * and counts each call of the replaced new forms. A caller reads the counter before and after a
 * piece of code and takes the difference.
 */
#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> g_allocations{0};

// A zero-byte request becomes one byte because malloc(0) may return null, which would be mistaken
// here for running out of memory.
void* Allocate(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

size_t AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
// The standard library's temporary buffers use the non-throwing forms; they must pair with the
// replaced deletes above.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    // The count goes up before malloc runs, so a request that fails and returns null is counted
    // too.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
