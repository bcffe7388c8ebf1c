/*
 * Supplies the symbol of a number domain as a view of a string literal, so reading it allocates
 * nothing and the view outlives the DomainSet; streaming a domain writes the same text.
 */
#include "numerics/DomainSet.h"

#include <ostream>

namespace Mervane::Numerics {

std::string_view DomainSet::ToString() const noexcept {
    switch (set_) {
        case DomainSets::NaturalWithoutZero: return "\u2115\u22160";
        case DomainSets::Natural: return "\u2115";
        case DomainSets::Integer: return "\u2124";
        case DomainSets::Rational: return "\u211A";
        case DomainSets::Real: return "\u211D";
        case DomainSets::Complex: return "C";
    }
    return {};
}

std::ostream& operator<<(std::ostream& out, DomainSet domain) { return out << domain.ToString(); }

}  // namespace Mervane::Numerics
