/*
 * Turns the points that MouseOnPlane reports into line vertices. Start subscribes AddPoint, which
 * filters the points and appends to the LineRenderer; the renderer holds the only vertex list, so
 * its count also serves as the limit check. SetActive gates the drawing, not the subscription.
 */
#include "helper/LineOnPlane.h"

namespace Vesk::Helper {

void LineOnPlane::Describe(Engine::FieldTable& fields) {
    fields.Add("_lineRenderer", &LineOnPlane::_lineRenderer)
        .Add("_mouseOnPlane", &LineOnPlane::_mouseOnPlane)
        .Add("_distanceThreshold", &LineOnPlane::_distanceThreshold)
        .Add("_vertexLimit", &LineOnPlane::_vertexLimit)
        .Add("_offsetPos", &LineOnPlane::_offsetPos)
        .Add("_lastPos", &LineOnPlane::_lastPos)
        .Add("_activated", &LineOnPlane::_activated);
}

void LineOnPlane::Start() { _mouseOnPlane->OnMouseUpdate.Add(*this, &LineOnPlane::AddPoint); }

std::vector<Engine::Vector3> LineOnPlane::GetPositions() const { return _lineRenderer->Positions(); }

void LineOnPlane::Clear() { _lineRenderer->SetPositionCount(0); }

void LineOnPlane::AddPoint(Engine::Vector3 point) {
    // Zero stands for no reference yet. The first point becomes the reference, even while
    // inactive, and so makes no vertex itself.
    if (_lastPos == Engine::Vector3::Zero()) {
        _lastPos = point;
    }
    Engine::LineRenderer& line = *_lineRenderer;
    if (line.PositionCount() >= _vertexLimit || !_activated) {
        return;
    }
    // With a threshold of 0.1, a reference at x = 1 rejects 1.05 but accepts 1.12. Short moves add
    // up because a rejected point leaves _lastPos alone.
    if (Engine::Vector3::Distance(_lastPos, point) > _distanceThreshold) {
        const int index = line.PositionCount();
        line.SetPositionCount(index + 1);
        line.SetPosition(index, point + _offsetPos);
        _lastPos = point;
        if (line.PositionCount() >= _vertexLimit) {
            OnLimitReached.Invoke();
        }
    }
}

}  // namespace Vesk::Helper
