#pragma once
// Counts the global operator new calls of this test program.
#include <cstddef>

namespace Engine {

class AllocationCounter {
public:
    AllocationCounter() = delete;
    static std::size_t Count();
};

}  // namespace Engine
