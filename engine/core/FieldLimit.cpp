/*
 * Words a limit's range so that it completes CheckNumber's "must be ..., not ..." message; an
 * infinite maximum counts as no bound and is left out.
 */
#include "engine/core/FieldLimit.h"

#include <fmt/format.h>

namespace Engine {

std::string FieldLimit::Describe() const {
    const bool boundedBelow = min_ > -kInfinity;
    const bool boundedAbove = max_ < kInfinity;
    if (aboveMin_) {
        return boundedAbove ? fmt::format("above {} and at most {}", min_, max_) : fmt::format("above {}", min_);
    }
    if (boundedBelow && boundedAbove) {
        return fmt::format("from {} to {}", min_, max_);
    }
    if (boundedBelow) {
        return fmt::format("at least {}", min_);
    }
    return boundedAbove ? fmt::format("at most {}", max_) : "any number";
}

}  // namespace Engine
