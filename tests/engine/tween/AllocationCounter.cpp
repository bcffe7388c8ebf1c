/*
 * Replaces the program's global operator new with a counting one over malloc, so equal counts
 * before and after some code mean it made no such call.
 */
#include "tests/engine/tween/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t allocations = 0;

}  // namespace

namespace Engine {

std::size_t AllocationCounter::Count() { return allocations; }

}  // namespace Engine

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like a failure here.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
