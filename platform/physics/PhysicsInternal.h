#pragma once
// Bookkeeping shared by the physics sources; not part of the engine's interface.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/base/Object.h"
#include "platform/physics/PhysicsWorld.h"

namespace zs {
namespace internal {

constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979f;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
/// Layers outside the valid range filter and query as "Default".
inline int PhysicsLayer(int layer) { return layer >= 0 && layer < PhysicsWorld::kMaxLayers ? layer : 0; }

/// A begin or end of touching between two colliders, recorded inside the step and delivered after.
/// Handles, because an end can be recorded while an object is being torn down and delivered later.
struct ContactEvent {
    Ref<Collider2D> a, b;
    Ref<Rigidbody2D> bodyA, bodyB;
    Vec2 normal;  // from a towards b
    Vec2 point;
    Vec2 relativeVelocity;  // of b relative to a
    bool begin = false;
    bool trigger = false;
};

/// Touch counts per collider pair, so that a pair touching through several Box2D contacts (chain
/// segments, an edge's two sides) begins and ends once. Open addressing in one reserved array: no
/// allocation per contact. Keyed by address; only looked up, never iterated, so the order of
/// addresses cannot leak into behaviour.
class PairTable {
  public:
    struct Slot {
        const void* a = nullptr;
        const void* b = nullptr;
        int count = 0;
        bool trigger = false;
        /// The last touch ended because a collider was rebuilt; a touch again in the same step
        /// continues the contact instead of beginning a new one.
        bool resized = false;
    };
    explicit PairTable(size_t capacity = 1024) : slots_(capacity) {}

    /// The slot of the pair, inserted with count 0 when absent.
    Slot& Acquire(const void* a, const void* b);
    Slot* Find(const void* a, const void* b);
    void Erase(Slot& s);
    size_t size() const { return used_; }

  private:
    static void Order(const void*& a, const void*& b) {
        if (reinterpret_cast<uintptr_t>(b) < reinterpret_cast<uintptr_t>(a)) std::swap(a, b);
    }
    size_t Home(const void* a, const void* b) const;
    void Grow();

    std::vector<Slot> slots_;  // size is a power of two
    size_t used_ = 0;
};

}  // namespace internal

struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter {
    explicit Impl(PhysicsWorld& w);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void Record(b2Contact* contact, Collider2D* a, Collider2D* b, bool begin, bool trigger);

    /// Pairs whose touch ended when a collider was rebuilt (resized, moved within its body), held
    /// until the next world step tells whether they still touch.
    struct Resized {
        const void* keyA;
        const void* keyB;
        internal::ContactEvent end;
    };
    /// Ends the held pairs that did not touch again; with `only`, just those of that collider.
    void SettleResized(const Collider2D* only = nullptr);

    PhysicsWorld& owner;
    std::vector<internal::ContactEvent> pending;     // recorded since the last dispatch
    std::vector<internal::ContactEvent> delivering;  // being delivered now
    internal::PairTable pairs;
    /// Every Rigidbody2D with a body (parked ones have none), in the order of their first creation.
    std::vector<Rigidbody2D*> bodies;
    void AddBody(Rigidbody2D* rb);
    void RemoveBody(Rigidbody2D* rb);
    std::vector<Collider2D*> statics;   // colliders on their own static body, in creation order
    std::vector<Collider2D*> reattach;  // scratch for SyncTransforms
    std::vector<Vec2> scratch;          // scratch geometry
    std::vector<Resized> resized;       // see Resized
    /// The collider whose fixtures are being rebuilt, while they are.
    const Collider2D* rebuilding = nullptr;
    uint64_t nextSerial = 1;
    uint64_t nextBodySerial = 1;
    /// Bumped when gravity changes: bodies parked before then wake when they come back, as the
    /// world's bodies do at once.
    unsigned gravityEpoch = 0;
    std::vector<Collider2D*> colliderScratch;  // for Rigidbody2D::EnsureBody
    bool dispatching = false;
};

}  // namespace zs
