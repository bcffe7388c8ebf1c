#pragma once
// Growable array of 64-bit limbs that keeps up to two limbs inline, so that values of up to
// 128 bits never touch the heap. Small heap blocks are recycled per thread.
#include <cstddef>
#include <cstdint>
#include <span>

namespace Mervane::Numerics::Detail {

using Limb = std::uint64_t;

class LimbVector {
public:
    static constexpr std::size_t InlineCapacity = 2;

    LimbVector() noexcept : data_(inline_) {}
    explicit LimbVector(std::span<const Limb> limbs);
    LimbVector(const LimbVector& other);
    LimbVector(LimbVector&& other) noexcept;
    LimbVector& operator=(const LimbVector& other);
    LimbVector& operator=(LimbVector&& other) noexcept;
    ~LimbVector();

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    Limb* data() noexcept { return data_; }
    const Limb* data() const noexcept { return data_; }
    Limb& operator[](std::size_t i) noexcept { return data_[i]; }
    Limb operator[](std::size_t i) const noexcept { return data_[i]; }
    Limb back() const noexcept { return data_[size_ - 1]; }
    std::span<const Limb> span() const noexcept { return {data_, size_}; }

    // Grows or shrinks to n limbs; limbs added at the top are zero.
    void resize(std::size_t n);
    // Sets the size to n limbs whose contents are unspecified (the caller overwrites them all).
    void resize_for_overwrite(std::size_t n);
    void push_back(Limb limb);
    void clear() noexcept { size_ = 0; }
    // Drops top limbs that are zero.
    void trim() noexcept {
        while (size_ > 0 && data_[size_ - 1] == 0) --size_;
    }

private:
    bool IsInline() const noexcept { return data_ == inline_; }
    void Reserve(std::size_t n, bool keepContents);

    Limb* data_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = InlineCapacity;
    Limb inline_[InlineCapacity] = {};
};

}  // namespace Mervane::Numerics::Detail
