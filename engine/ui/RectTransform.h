#pragma once
// The rectangle of a UI element inside its parent's rectangle: anchors (0..1 of the parent) say
// which part of the parent the element follows, the anchored position places the pivot relative
// to the anchors' reference point, the size delta adds to the distance between the anchors, and
// the pivot (0..1 of the element) is the point it turns and scales about. Rotation and scale are
// the object's Transform local rotation and scale. Units are canvas units; the root canvas maps
// them to screen pixels.
//
// The rectangle is the source of truth for where an element is; its Transform follows it: the
// Transform's local x and y are the pivot's place in the parent's rectangle (its local z is the
// anchored position's depth), so its world position is where it is on the screen (pixels) or in
// the world. Setting the anchors, pivot or anchored position places the Transform at once; the UI
// system places every element under a canvas before routing the pointer and before drawing. A
// Transform moved since it was last placed (a position tween, a SetPosition) moves the anchored
// position by as much first, so moving either moves the element. Before its first placing (a
// new or loaded element) the rectangle wins.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class RectTransform final : public Component {
public:
    static void Describe(FieldTable& table);

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    // Takes in a pending Transform move first (see above).
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // The anchored position with the depth of the Transform's local position.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }

    // The element's rectangle in its own space (the pivot at the origin).
    Rect GetRect() const;
    // The element's rectangle given the rectangle of its parent (in the parent's own space).
    Rect RectIn(const Rect& parentRect) const;
    // Own space to the parent's own space, given the parent's rectangle.
    Matrix4x4 LocalToParent(const Rect& parentRect) const;
    // Own space to screen pixels (origin bottom left) through the root canvas (to world units
    // under a world-space canvas); own space as pixels when there is no canvas above.
    Matrix4x4 LocalToScreen() const;
    // The screen rectangle spanned by the element (its corners' bounds; x and y in the world under
    // a world-space canvas).
    Rect ScreenRect() const;

    // A screen point in the element's own space (the pivot at the origin), through its root
    // canvas (onto a world-space canvas's plane by its event camera). False when a world-space
    // canvas cannot be reached (see Canvas::ScreenToCanvasPoint); pixels without a canvas above.
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& localPoint) const;

    // The nearest RectTransform above this one, or null.
    RectTransform* ParentRectTransform() const;

    // Takes in a Transform move since the last placing, then places the Transform at the pivot's
    // point in the parent's rectangle (in the parent's own space).
    void PlaceTransform(const Rect& parentRect);

private:
    // The pivot's point in the parent's own space, given the parent's rectangle.
    Vector2 PivotPoint(const Rect& parentRect) const;
    // Moves the anchored position by how far the Transform was moved since it was last placed.
    void TakeTransformMove() const;
    // Places the Transform in the parent's rectangle as it is now; nothing without a parent
    // rectangle or on a root canvas.
    void PlaceTransform();

    // The parent's rectangle (or the root canvas's / the screen's) and its space to screen.
    void ParentFrame(Rect& parentRect, Matrix4x4& parentToScreen) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    // The Transform's local x and y as last placed; none before the first placing.
    mutable Vector2 placedLocal_;
    mutable bool placed_ = false;
};

}  // namespace Engine
