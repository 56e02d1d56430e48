// Placeholder until the Box2D world lands.
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "platform/content/Registry.h"

namespace zs {
struct PhysicsWorld::Impl {};
PhysicsWorld::PhysicsWorld(Engine& e) : engine_(e), world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::Step(double) {}
void PhysicsWorld::DispatchContacts() {}
void RegisterPhysicsTypes(Registry&) {}
}  // namespace zs
