/*
 * Builds the rope's physics in a single walk from the tail through the parents to the head. The
 * head must be the tail or one of its ancestors; otherwise the walk runs to the root and no node
 * becomes the anchor.
 */
#include "helper/world/BermudaRope.h"

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Vesk::Helper::World {

void BermudaRope::Describe(Engine::FieldTable& fields) {
    fields.Add("_headNode", &BermudaRope::_headNode).Add("_tailNode", &BermudaRope::_tailNode);
}

void BermudaRope::Awake() {
    const Engine::Transform* head = _headNode.Get();
    const Engine::Transform* tail = _tailNode.Get();
    for (Engine::Transform* node = _tailNode.Get(); node != nullptr; node = node->Parent()) {
        Engine::GameObject& object = node->GameObject();
        Engine::Rigidbody* body = object.GetComponent<Engine::Rigidbody>();
        // A body already on the node is kept and given the rope's values.
        if (body == nullptr) {
            body = &object.AddComponent<Engine::Rigidbody>();
        }
        object.AddComponent<Engine::SphereCollider>().SetRadius(NodeRadius);
        body->SetMass(NodeMass);
        body->SetDrag(NodeDrag);
        body->SetAngularDrag(NodeDrag);
        // A joint is connected one step late, when its parent's body exists. For head A, then B,
        // then tail C: C gets a joint, B connects it and gets its own, A connects that one. The
        // tail's own children are left out.
        if (node->ChildCount() > 0 && node != tail) {
            if (auto* joint = node->GetChild(0).GameObject().GetComponent<Engine::CharacterJoint>()) {
                joint->SetConnectedBody(body);
            }
        }
        if (node == head) {
            body->SetKinematic(true);
            body->SetUseGravity(false);
            return;
        }
        auto& joint = object.AddComponent<Engine::CharacterJoint>();
        joint.SetEnableCollision(true);
        joint.SetEnableProjection(true);
    }
}

}  // namespace Vesk::Helper::World
