#pragma once
// Temporary limb storage for a kernel: on the stack when small, on the heap otherwise.
#include <cstddef>
#include <memory>

#include "numerics/detail/LimbVector.h"

namespace Mervane::Numerics::Detail {

class Scratch {
public:
    static constexpr std::size_t StackLimbs = 2048;

    explicit Scratch(std::size_t limbs)
        : heap_(limbs > StackLimbs ? std::make_unique_for_overwrite<Limb[]>(limbs) : nullptr),
          data_(heap_ ? heap_.get() : stack_) {}
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    Limb* data() noexcept { return data_; }

private:
    std::unique_ptr<Limb[]> heap_;
    Limb* data_;
    Limb stack_[StackLimbs];
};

}  // namespace Mervane::Numerics::Detail
