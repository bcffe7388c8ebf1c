#pragma once
// The Bullet side of one registered collider: its shape at the object's current scale, and,
// when it stands on its own (a static collider, or a trigger riding on a body), its own
// collision object. A solid collider of a body is a child of the body's compound shape instead.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/detail/ProxyInfo.h"

namespace Engine {
class Collider;
}

namespace Engine::PhysicsDetail {

class ColliderBinding {
public:
    explicit ColliderBinding(Collider& owner);
    ~ColliderBinding();
    ColliderBinding(const ColliderBinding&) = delete;
    ColliderBinding& operator=(const ColliderBinding&) = delete;

    // The binding of a registered collider, or null.
    static ColliderBinding* Of(const Collider& collider);

    Collider& Owner() const { return owner_; }
    BodyBinding* Body() const { return info_.body; }
    const ProxyInfo& Info() const { return info_; }

    btConvexShape& Shape() const { return *shape_; }
    // The shape's world pose: the object's position and rotation, moved by the centre.
    btTransform WorldPose() const;

    // Rebuilds the shape after a geometry change or a change of the object's scale; true when
    // the shape is new.
    bool RefreshShape() { return (geometryChanged_ || Moved()) && Rebuild(); }
    void MarkGeometryChanged() { geometryChanged_ = true; }

    // Whether the transform moved since MarkSeen.
    bool Moved() const { return transform_.ChangeCount() != seenChange_; }
    void MarkSeen() { seenChange_ = transform_.ChangeCount(); }

    // Attachment, decided by the scene.
    void SetBody(BodyBinding* body) { info_.body = body; }
    btCollisionObject* StandaloneObject() const { return standalone_.get(); }
    btCollisionObject& MakeStandaloneObject();
    void DropStandaloneObject() { standalone_.reset(); }
    // Whether the scene must look at the attachment again (body or trigger flag changed).
    bool attachmentStale = true;

private:
    bool Rebuild();

    Collider& owner_;
    const Transform& transform_;
    ProxyInfo info_;
    std::unique_ptr<btConvexShape> shape_;
    std::unique_ptr<btCollisionObject> standalone_;
    Vector3 builtScale_;
    bool geometryChanged_ = true;
    std::uint64_t seenChange_ = ~std::uint64_t{0};
};

}  // namespace Engine::PhysicsDetail
