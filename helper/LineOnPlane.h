#pragma once
// Draws the pointer's path on a MouseOnPlane's plane as a polyline: a vertex each time the
// pointer has travelled more than the threshold from the last vertex, up to a vertex limit, at
// which OnLimitReached is raised once until the line is cleared.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "helper/MouseOnPlane.h"

namespace Vesk::Helper {

class LineOnPlane : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    void SetActive(bool active) { _activated = active; }
    // A copy of the vertices, in order.
    std::vector<Engine::Vector3> GetPositions() const;
    // Removes every vertex; the last point that made a vertex stays the reference for the next.
    void Clear();

    Engine::Event<> OnLimitReached;

protected:
    void Start() override;

private:
    void AddPoint(Engine::Vector3 point);

    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    Engine::Ref<MouseOnPlane> _mouseOnPlane;
    float _distanceThreshold = 0.1f;
    int _vertexLimit = 50;
    Engine::Vector3 _offsetPos;
    Engine::Vector3 _lastPos;
    bool _activated = false;
};

}  // namespace Vesk::Helper
