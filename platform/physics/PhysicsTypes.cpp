// The physics components that content can name, with their authored fields and operations.
#include "platform/physics/PhysicsTypes.h"

#include "platform/core/Registry.h"
#include "platform/physics/PhysicsWorld.h"

namespace zs {

const CustomKind CustomFieldTraits<LayerMask>::kind{"layer mask"};

namespace {

// Shapes beyond these sizes are refused when read: Box2D cannot handle them.
constexpr double kMaxShape = 1e4;
// Bounds coordinates, not extents: collider offsets and edge points may lie a hundred times
// farther out than the 1e4 allowed for box sizes and circle radii.
constexpr double kMaxPlace = 1e6;

// Registers what the collider types share through pointers to members of Collider2D, and hands
// back the same builder, so that the caller can chain the type's own shape fields. `.Limits`
// follows the field it bounds, so its place in the chain matters.
template <class T>
TypeBuilder<T>& ColliderFields(TypeBuilder<T>& b) {
    return b.Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset)
        .Limits(-kMaxPlace, kMaxPlace)
        .Field("friction", &Collider2D::friction)
        .Field("bounciness", &Collider2D::bounciness)
        .Field("density", &Collider2D::density)
        .Op("Refresh", &Collider2D::Refresh);
}

}  // namespace

void RegisterPhysicsTypes(Registry& r) {
    r.Add<Rigidbody2D>("Rigidbody2D")
        .Enum("bodyType", &Rigidbody2D::bodyType,
              {{"Dynamic", BodyType::Dynamic},
               {"Kinematic", BodyType::Kinematic},
               {"Static", BodyType::Static}})
        .Field("mass", &Rigidbody2D::mass)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("linearDrag", &Rigidbody2D::linearDrag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation)
        .Enum("collisionDetection", &Rigidbody2D::collisionDetection,
              {{"Discrete", CollisionDetection::Discrete}, {"Continuous", CollisionDetection::Continuous}})
        .Op("SetKinematic", &Rigidbody2D::SetKinematic)
        .Op("SetMass", &Rigidbody2D::SetMass)
        .Op("SetGravityScale", &Rigidbody2D::SetGravityScale)
        .Op("SetFreezeRotation", &Rigidbody2D::SetFreezeRotation)
        .Op("WakeUp", &Rigidbody2D::WakeUp)
        .Op("Stop", [](Rigidbody2D& rb) {
            // Clears motion only. Body type and gravity scale stay as they are, so gravity can set
            // a dynamic body falling again in the next step.
            rb.SetVelocity({});
            rb.SetAngularVelocity(0);
        });

    auto box = r.Add<BoxCollider2D>("BoxCollider2D");
    // The range is symmetric and so bounds the magnitude, not the sign: -3 is within it as 3 is,
    // while 20000 is outside.
    ColliderFields(box).Field("size", &BoxCollider2D::size).Limits(-kMaxShape, kMaxShape);
    auto circle = r.Add<CircleCollider2D>("CircleCollider2D");
    ColliderFields(circle).Field("radius", &CircleCollider2D::radius).Limits(-kMaxShape, kMaxShape);
    auto edge = r.Add<EdgeCollider2D>("EdgeCollider2D");
    ColliderFields(edge)
        .Field("points", &EdgeCollider2D::points)
        .Limits(-kMaxPlace, kMaxPlace)
        .Field("twoSided", &EdgeCollider2D::twoSided);
}

}  // namespace zs
