/*
 * Keeps a tree of transforms, each storing its position, rotation and scale relative to its
 * parent, and derives world values from them on demand. Setters change the local values and call
 * MarkChanged, which flags the whole subtree as stale; world getters go through UpdateWorld, which
 * recomputes from the topmost stale ancestor down. World setters convert into the parent's space
 * and then use the local setters. The tree must stay free of cycles, with parent_ and the parent's
 * children_ always agreeing, since the walks up and down rely on it.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

// An axis scaled to zero cannot be undone, so it yields 0 instead of infinity or NaN: (6, 2, 1) by
// (2, 0, 1) gives (3, 0, 1).
float DivideOrZero(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

Vector3 DivideOrZero(Vector3 value, Vector3 by) {
    return {DivideOrZero(value.x, by.x), DivideOrZero(value.y, by.y), DivideOrZero(value.z, by.z)};
}

}  // namespace

// A null parent makes this a root. The checks come before the first change, so a refused call
// leaves the tree as it was.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    if (parent != nullptr) {
        // A transform without children has only itself in its hierarchy: no walk up the parents.
        if (parent == this || (!children_.empty() && parent->IsChildOf(*this))) {
            throw Base::ArgumentException("A transform cannot become a child of its own hierarchy: \"" + Name() + "\"",
                                          "parent");
        }
        if (parent->GameObject().IsAsset() != GameObject().IsAsset()) {
            throw Base::ArgumentException(
                "Template and scene objects cannot be parented to each other: \"" + Name() + "\"", "parent");
        }
    }
    // The world values must be read while the old parent is still linked; afterwards a stale cache
    // would be recomputed from the new one.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(this);
    }
    // Example without rotation: under a parent at x = 10 with scale 2, a child at world x = 14
    // with scale 1 gets local x = 2 and local scale 0.5. When the flag is false the local values
    // stay and the object moves with its new parent.
    if (worldPositionStays) {
        localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
        localRotation_ = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
        localScale_ = parent ? DivideOrZero(scale, parent->LossyScale()) : scale;
    }
    // Needed even when the local values were kept, because the world values now depend on another
    // parent.
    MarkChanged();
    World::Instance().RefreshActivity(GameObject());
}

// Only cuts the links. World values are not marked stale here; SetParent does that afterwards with
// MarkChanged.
void Transform::DetachFromParent() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    // Relies on a child being listed in its parent's children_: erasing at end() would be
    // undefined.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

Transform& Transform::Root() {
    Transform* at = this;
    while (at->parent_ != nullptr) {
        at = at->parent_;
    }
    return *at;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw Base::ArgumentOutOfRangeException("Child index out of range.", "index");
    }
    return *children_[static_cast<std::size_t>(index)];
}

// A root has no sibling list here and reports 0.
int Transform::SiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts positions after this transform is taken out: in A, B, C, moving A to 1 gives B,
// A, C. Values out of range are clamped, and a root is left alone. Order does not affect world
// values, so nothing is marked changed.
void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) {
        // The child count is one past the end once this transform is taken out, and the clamp
        // brings it back: with 3 children, 3 becomes 2.
        SetSiblingIndex(parent_->ChildCount());
    }
}

// Follows a path such as "Arm/Hand" one level per name, looking at direct children only. The first
// child with a matching name is taken without backtracking: if two are called "Arm" and only the
// second has a "Hand", the result is null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (at != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const auto found = std::find_if(at->children_.begin(), at->children_.end(),
                                        [&](const Transform* child) { return child->Name() == name; });
        if (found == at->children_.end()) {
            return nullptr;
        }
        if (slash == std::string_view::npos) {
            return *found;
        }
        at = *found;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

// A transform counts as a child of itself. SetParent uses this walk to refuse cycles.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at != nullptr; at = at->parent_) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation;
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    MarkChanged();
}

// Does not stop at children that are already stale, because changeCount_ has to rise for every
// descendant on each change. The cost therefore grows with the size of the subtree.
void Transform::MarkChanged() {
    ++changeCount_;
    worldDirty_ = true;
    for (Transform* child : children_) {
        child->MarkChanged();
    }
}

// If a transform is stale, so are all its descendants, which is why a clear flag here is enough to
// trust the cached values without looking at the parents.
void Transform::UpdateWorld() const {
    if (!worldDirty_) {
        return;
    }
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_ == nullptr) {
        localToWorld_ = local;
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    } else {
        // The parent's cached values are read directly below, so they must be brought up to date
        // first.
        parent_->UpdateWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        worldPosition_ = parent_->localToWorld_.MultiplyPoint3x4(localPosition_);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // A product per axis, which leaves out any skew from a rotated child under an unevenly
        // scaled parent; only the matrix carries that.
        lossyScale_ = Vector3::Scale(parent_->lossyScale_, localScale_);
    }
    worldDirty_ = false;
    // The inverse is worked out only when WorldToLocalMatrix asks for it, sparing transforms that
    // never need it.
    inverseDirty_ = true;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
    UpdateWorld();
    if (inverseDirty_) {
        worldToLocal_ = localToWorld_.Inverse();
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

Vector3 Transform::Position() const {
    UpdateWorld();
    return worldPosition_;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * rotation : rotation);
}

// The order is free, as turning a transform does not move its own origin. Each call marks the
// subtree changed, so changeCount_ rises by two.
void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    UpdateWorld();
    return lossyScale_;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    return LocalToWorldMatrix().MultiplyPoint3x4(localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    return WorldToLocalMatrix().MultiplyPoint3x4(worldPoint);
}

// Undoes rotation only, so scale has no effect, unlike in InverseTransformVector.
Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(Rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    return LocalToWorldMatrix().MultiplyVector(localVector);
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    return WorldToLocalMatrix().MultiplyVector(worldVector);
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 direction = worldTarget - Position();
    // A target at this very position gives no direction, so the rotation is left as it is.
    if (direction.SqrMagnitude() > 0.0f) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // The factor order picks the axes: the turn on the right acts about the transform's own
        // axes, on the left, as below, about the world's.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

// The sum is made in world space either way; for Self the translation is first turned from this
// transform's axes.
void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

}  // namespace Engine
