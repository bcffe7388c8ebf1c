#include "numerics/JosephusProblem.h"

#include <cstdint>

namespace Mervane::Numerics {

namespace {

// The survivor's 0-based offset from the first counted element, circle by growing circle, in
// the narrowest type that holds offset + stride. Once the circle is larger than the stride, one
// subtraction replaces the division.
template <class Unsigned>
std::int64_t SurvivorOffset(std::int64_t elementCount, std::int64_t stride) {
    const auto count = static_cast<Unsigned>(elementCount);
    const auto step = static_cast<Unsigned>(stride);
    Unsigned offset = 0;
    Unsigned size = 2;
    for (; size <= count && size <= step; ++size) offset = (offset + step) % size;
    for (; size <= count; ++size) {
        offset += step;
        if (offset >= size) offset -= size;
    }
    return static_cast<std::int64_t>(offset);
}

}  // namespace

int JosephusProblem::Solve(int elementCount, int stride) { return Solve(elementCount, stride, 1); }

int JosephusProblem::Solve(int elementCount, int stride, int startPosition) {
    return static_cast<int>(Survivor(elementCount, stride, startPosition));
}

std::int64_t JosephusProblem::Survivor(std::int64_t elementCount, std::int64_t stride, std::int64_t startPosition) {
    using Resources::ResourceManager;
    if (elementCount <= 0) {
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustGreaterEqual", "n", "1"), "n");
    }
    if (stride <= 0) {
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustGreaterEqual", "s", "1"), "s");
    }
    if (startPosition <= 0) startPosition += (-startPosition / stride + 1) * stride;
    // Starting elsewhere only turns the circle.
    const std::int64_t offset = elementCount <= INT32_MAX && stride <= INT32_MAX
                                    ? SurvivorOffset<std::uint32_t>(elementCount, stride)
                                    : SurvivorOffset<std::uint64_t>(elementCount, stride);
    return (offset + startPosition - 1) % elementCount + 1;
}

}  // namespace Mervane::Numerics
