/*
 * Stores limb arrays either in the object's own two-limb buffer or in a heap block, and recycles
 * small heap blocks through a per-thread cache. Growth goes through Reserve, which takes a block
 * from AllocateBlock and hands the old one to FreeBlock. Whether data_ points at inline_ decides
 * who owns the storage, so data_ and capacity_ must change together.
 */
#include "numerics/detail/LimbVector.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace Mervane::Numerics::Detail {
namespace {

// Small heap blocks are kept per thread for reuse: 4, 8, 16 and 32 limbs, a few of each.
constexpr std::size_t SizeClasses = 4;
constexpr std::size_t SmallestClass = 4;
constexpr std::size_t LargestClass = SmallestClass << (SizeClasses - 1);
constexpr std::size_t BlocksPerClass = 8;

// Kept outside BlockCache so that vectors destroyed later in thread exit can still read it and
// fall back to plain new and delete.
thread_local bool blockCacheClosed = false;  // set once the thread's cache is gone

struct BlockCache {
    Limb* blocks[SizeClasses][BlocksPerClass];
    std::size_t counts[SizeClasses] = {};

    ~BlockCache() {
        for (std::size_t c = 0; c < SizeClasses; ++c)
            for (std::size_t i = 0; i < counts[c]; ++i) delete[] blocks[c][i];
        blockCacheClosed = true;
    }
};

thread_local BlockCache blockCache;

// Smallest class that holds capacity: 5 limbs give class 1, a block of 8. Callers must first check
// LargestClass, or the index would run past the cache arrays.
std::size_t SizeClassOf(std::size_t capacity) {
    std::size_t c = 0;
    while ((SmallestClass << c) < capacity) ++c;
    return c;
}

// A block of at least `capacity` limbs; capacity becomes the block's size.
Limb* AllocateBlock(std::size_t& capacity) {
    if (capacity > LargestClass || blockCacheClosed) return new Limb[capacity];
    const std::size_t c = SizeClassOf(capacity);
    capacity = SmallestClass << c;
    if (blockCache.counts[c] > 0) return blockCache.blocks[c][--blockCache.counts[c]];
    return new Limb[capacity];
}

void FreeBlock(Limb* block, std::size_t capacity) {
    if (capacity <= LargestClass && !blockCacheClosed) {
        const std::size_t c = SizeClassOf(capacity);
        // AllocateBlock hands out a cached block as a full class size, so a block of any other
        // size must not enter the cache.
        if ((SmallestClass << c) == capacity && blockCache.counts[c] < BlocksPerClass) {
            blockCache.blocks[c][blockCache.counts[c]++] = block;
            return;
        }
    }
    delete[] block;
}

}  // namespace

LimbVector::LimbVector(std::span<const Limb> limbs) : data_(inline_) {
    resize_for_overwrite(limbs.size());
    std::copy(limbs.begin(), limbs.end(), data_);
}

LimbVector::LimbVector(const LimbVector& other) : data_(inline_) {
    resize_for_overwrite(other.size_);
    std::copy_n(other.data_, other.size_, data_);
}

LimbVector::LimbVector(LimbVector&& other) noexcept : data_(inline_) { *this = std::move(other); }

LimbVector& LimbVector::operator=(const LimbVector& other) {
    if (this != &other) {
        resize_for_overwrite(other.size_);
        std::copy_n(other.data_, other.size_, data_);
    }
    return *this;
}

// Neither path allocates, which keeps noexcept true. A heap block changes owner, and other returns
// to its inline buffer, empty and reusable.
LimbVector& LimbVector::operator=(LimbVector&& other) noexcept {
    if (this == &other) return *this;
    if (other.IsInline()) {
        // Keep our own heap block when we have one: the inline limbs fit anywhere.
        std::copy_n(other.inline_, other.size_, data_);
        size_ = other.size_;
    } else {
        if (!IsInline()) FreeBlock(data_, capacity_);
        data_ = std::exchange(other.data_, other.inline_);
        size_ = other.size_;
        capacity_ = std::exchange(other.capacity_, static_cast<std::uint32_t>(InlineCapacity));
    }
    other.size_ = 0;
    return *this;
}

LimbVector::~LimbVector() {
    if (!IsInline()) FreeBlock(data_, capacity_);
}

void LimbVector::Reserve(std::size_t n, bool keepContents) {
    if (n <= capacity_) return;
    if (n > UINT32_MAX / 2) throw std::length_error("BigInteger too large");
    // Growing by half keeps repeated push_back cheap: from 4 limbs, a request for 5 becomes 6,
    // which AllocateBlock rounds to 8. As capacity_ < n here, the limit above keeps the sum within
    // 32 bits.
    std::size_t capacity = std::max<std::size_t>(n, capacity_ + capacity_ / 2);
    // Allocate before touching any member: if new throws, the vector is unchanged.
    Limb* block = AllocateBlock(capacity);
    if (keepContents) std::copy_n(data_, size_, block);
    if (!IsInline()) FreeBlock(data_, capacity_);
    data_ = block;
    capacity_ = static_cast<std::uint32_t>(capacity);
}

void LimbVector::resize(std::size_t n) {
    Reserve(n, true);
    // Recycled blocks hold old limbs, so the added ones must be cleared.
    if (n > size_) std::fill(data_ + size_, data_ + n, Limb{0});
    size_ = static_cast<std::uint32_t>(n);
}

void LimbVector::resize_for_overwrite(std::size_t n) {
    // Growth past the capacity loses the old limbs.
    Reserve(n, false);
    size_ = static_cast<std::uint32_t>(n);
}

void LimbVector::push_back(Limb limb) {
    Reserve(size_ + 1, true);
    data_[size_++] = limb;
}

}  // namespace Mervane::Numerics::Detail
