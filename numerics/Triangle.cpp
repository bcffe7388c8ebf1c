/*
 * Holds the explicit instantiations that match the header's extern template declarations.
 */
#include "numerics/Triangle.h"

namespace Mervane::Numerics {

template class Triangle<Point2D>;
template class Triangle<Point3D>;

}  // namespace Mervane::Numerics
