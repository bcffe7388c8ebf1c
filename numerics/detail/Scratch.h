#pragma once
// Temporary limb storage for a kernel: on the stack when small, otherwise from a block kept per
// thread and handed out last in, first out, so that repeated large operations do not allocate.
// A request that does not fit the block while part of it is in use gets its own heap block.
#include <algorithm>
#include <cstddef>
#include <memory>

#include "numerics/detail/LimbVector.h"

namespace Mervane::Numerics::Detail {

class Scratch {
public:
    static constexpr std::size_t StackLimbs = 2048;
    // The thread's block is released once free when it has grown beyond this (8 MiB).
    static constexpr std::size_t MaxKeptLimbs = std::size_t{1} << 20;

    explicit Scratch(std::size_t limbs) : data_(stack_) {
        if (limbs <= StackLimbs) return;
        Pool& pool = ThreadPool();
        if (pool.used == 0 && pool.capacity < limbs) {
            pool.capacity = std::max(2 * pool.capacity, 2 * limbs);
            pool.block.reset();
            pool.block = std::make_unique_for_overwrite<Limb[]>(pool.capacity);
        }
        if (pool.used + limbs <= pool.capacity) {
            data_ = pool.block.get() + pool.used;
            pool.used += limbs;
            pooled_ = limbs;
        } else {
            heap_ = std::make_unique_for_overwrite<Limb[]>(limbs);
            data_ = heap_.get();
        }
    }
    ~Scratch() {
        if (pooled_ == 0) return;
        Pool& pool = ThreadPool();
        pool.used -= pooled_;
        if (pool.used == 0 && pool.capacity > MaxKeptLimbs) {
            pool.block.reset();
            pool.capacity = 0;
        }
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    Limb* data() noexcept { return data_; }

private:
    struct Pool {
        std::unique_ptr<Limb[]> block;
        std::size_t capacity = 0;
        std::size_t used = 0;
    };
    static Pool& ThreadPool() {
        thread_local Pool pool;
        return pool;
    }

    std::unique_ptr<Limb[]> heap_;
    Limb* data_;
    std::size_t pooled_ = 0;
    Limb stack_[StackLimbs];
};

}  // namespace Mervane::Numerics::Detail
