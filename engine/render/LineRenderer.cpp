/*
 * Stores the points of a line and hands them out either as set or in world space. Access to a
 * single point goes through a range check, which WorldPosition inherits by calling GetPosition.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "engine/core/Transform.h"

namespace Engine {

void LineRenderer::Describe(FieldTable& table) {
    Renderer::Describe(table);
    table.Add("positions", &LineRenderer::positions_, FieldLimit::Between(-1e6, 1e6).Elements(100000))
        .Add("startWidth", &LineRenderer::startWidth_, FieldLimit::Between(0, 1e6))
        .Add("endWidth", &LineRenderer::endWidth_, FieldLimit::Between(0, 1e6))
        .Add("startColor", &LineRenderer::startColor_)
        .Add("endColor", &LineRenderer::endColor_)
        .Add("useWorldSpace", &LineRenderer::useWorldSpace_)
        .Add("loop", &LineRenderer::loop_);
}

// The clamp comes before the cast, since -1 as a size_t would ask for an enormous vector.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        throw Base::ArgumentOutOfRangeException("The line has no point with this index.", "index");
    }
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) {
        throw Base::ArgumentOutOfRangeException("The line has no point with this index.", "index");
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

// The stored point is left untouched and local points are transformed on each call, so a line in
// object space follows its object when that moves.
Vector3 LineRenderer::WorldPosition(int index) const {
    const Vector3 point = GetPosition(index);
    return useWorldSpace_ ? point : Transform().TransformPoint(point);
}

}  // namespace Engine
