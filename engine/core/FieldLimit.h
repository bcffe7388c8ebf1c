#pragma once
// The valid values of a designer-set field, stated where the field is registered:
//
//   table.Add("maxParticles", &ParticleSystem::maxParticles, FieldLimit::Between(0, 100000))
//        .Add("radius", &SkyDome::radius_, FieldLimit::Above(0, 100000))
//        .Add("burstCounts", &ParticleSystem::burstCounts, FieldLimit::Between(0, 100000).Elements(64));
//
// A number must lie in the range; a vector's components and an array's elements each must; an
// array (or a text) has at most Elements() entries (bytes). Reading a file's value checks it, so
// the validator reports and the loader refuses a value outside, naming the field and the spot.
#include <cstddef>
#include <limits>
#include <string>

namespace Engine {

class FieldLimit {
public:
    // Any number from min to max.
    static constexpr FieldLimit Between(double min, double max) { return FieldLimit(min, max, false); }
    // A number above min (min itself is not valid), up to max.
    static constexpr FieldLimit Above(double min, double max) { return FieldLimit(min, max, true); }
    // Any number; only the count of entries is bounded.
    static constexpr FieldLimit Count(std::size_t count) { return Between(-kInfinity, kInfinity).Elements(count); }

    // The same range with at most count entries in an array or bytes in a text.
    constexpr FieldLimit Elements(std::size_t count) const {
        FieldLimit limited = *this;
        limited.maxCount_ = count;
        return limited;
    }

    bool Holds(double value) const { return (aboveMin_ ? value > min_ : value >= min_) && value <= max_; }
    bool HoldsCount(std::size_t count) const { return count <= maxCount_; }
    std::size_t MaxCount() const { return maxCount_; }
    // "from 0 to 100000", "above 0 and at most 900", "any number".
    std::string Describe() const;

private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    constexpr FieldLimit(double min, double max, bool aboveMin) : min_(min), max_(max), aboveMin_(aboveMin) {}

    double min_;
    double max_;
    bool aboveMin_;
    std::size_t maxCount_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace Engine
