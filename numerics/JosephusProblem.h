#pragma once
// The survivor of the Josephus elimination: elements stand in a circle at positions 1…n;
// counting from the start position, every stride-th element leaves, and counting goes on
// from the next one.
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <string>

#include "base/Exceptions.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

class JosephusProblem {
public:
    // The survivor's position, counting from position 1 or from startPosition. A start position
    // ≤ 0 is raised by whole strides until it is positive. elementCount ≤ 0 or stride ≤ 0 raise
    // ArgumentOutOfRangeException. Iterative, O(elementCount).
    static int Solve(int elementCount, int stride);
    static int Solve(int elementCount, int stride, int startPosition);

    // The surviving element of a list; a single element survives whatever the stride. An empty
    // list raises ArgumentOutOfRangeException.
    template <std::ranges::random_access_range List>
    static const std::ranges::range_value_t<List>& Solve(const List& elements, int stride, int startPosition = 1) {
        const auto count = static_cast<std::int64_t>(std::ranges::size(elements));
        if (count == 0) {
            throw Base::ArgumentOutOfRangeException(
                Resources::ResourceManager::GetMessage("ArgOutRang_ArrayMinSize", "elements", "1"), "elements");
        }
        if (count == 1) return *std::ranges::begin(elements);
        return std::ranges::begin(elements)[Survivor(count, stride, startPosition) - 1];
    }

private:
    static std::int64_t Survivor(std::int64_t elementCount, std::int64_t stride, std::int64_t startPosition);
};

}  // namespace Mervane::Numerics
