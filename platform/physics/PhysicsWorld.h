#pragma once
// 2D physics on Box2D 2.4: one world per engine, named layers with a collision matrix, contact and
// trigger callbacks delivered to both objects after each step (never from inside Box2D).
//
// Life of a body: a Rigidbody2D creates its b2Body when it first becomes live in the scene (or when
// a collider below it needs it) and destroys it with the component. While its object is inactive
// the body is parked: the b2Body is destroyed (so that the parked copies of a pool are no work for
// the world's steps) and made again, with the velocity and sleep state it had, when the object
// wakes. A Rigidbody2D disabled on an active object keeps a disabled b2Body. A collider adds its
// fixtures to the Rigidbody2D on its own object or its nearest ancestor, or else to a static body
// of its own; it removes them while it is not live.
//
// Each Step: bodies whose transform was moved by code are teleported to it, authored fields that
// changed since the last step (layer, isTrigger, shape sizes, mass ...) are applied, the world steps,
// and moving bodies write their pose back to their transforms. Queries see the world as of the last
// step (or the last explicit change through a Rigidbody2D setter).
//
// A collider whose shape changes (size, scale, place on its body) keeps its contacts: a pair that
// still touches after the change is no new contact, and one that no longer touches ends after the
// step. Switching between solid and trigger ends the old kind of contact and begins the new one.
//
// Box2D only makes contacts where at least one body is dynamic: a kinematic or static trigger never
// fires against another kinematic or static collider.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/core/Component.h"
#include "platform/core/Field.h"

class b2World;
class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace zs {

class Collider2D;
class Rigidbody2D;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

/// A set of physics layers (bit n: layer n). Content writes it as a list of layer names,
/// e.g. "groundLayer": ["Ground"].
struct LayerMask {
    int value = 0;
    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
};
template <>
struct CustomFieldTraits<LayerMask> {
    static const CustomKind kind;
};
enum class ForceMode { Force, Impulse };
enum class CollisionDetection { Discrete, Continuous };

/// What a contact callback receives; valid for the duration of the callback.
/// Callbacks go to the live components of the collider's object and, when it differs, of the
/// object of the collider's Rigidbody2D.
struct Collision2D {
    GameObject* gameObject = nullptr;     ///< the other object
    Collider2D* collider = nullptr;       ///< the other collider
    Collider2D* otherCollider = nullptr;  ///< this object's collider
    Rigidbody2D* rigidbody = nullptr;     ///< the other body, if any
    Vec2 normal;                          ///< from this object towards the other (zero on exit)
    Vec2 point;                           ///< mean contact point (zero on exit)
    Vec2 relativeVelocity;                ///< velocity of the other relative to this object
};

class Rigidbody2D : public ComponentT<Rigidbody2D> {
  public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& o);
    ~Rigidbody2D() override;

    // Authored. Changes written straight to these fields take effect at the next step; the
    // setters apply at once.
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    /// Continuous collision against other moving bodies (fast bullets).
    CollisionDetection collisionDetection = CollisionDetection::Discrete;
    bool fixedRotation() const { return freezeRotation; }

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degPerSec);
    /// Force mode applies over the next step; impulse mode changes the velocity at once.
    void AddForce(Vec2 f, ForceMode mode = ForceMode::Force);
    void AddTorque(float t, ForceMode mode = ForceMode::Force);
    bool isKinematic() const { return bodyType == BodyType::Kinematic; }
    void SetKinematic(bool k) { SetBodyType(k ? BodyType::Kinematic : BodyType::Dynamic); }
    void SetBodyType(BodyType t);
    /// The body's mass becomes exactly `m` whatever its colliders' densities (which only shape the
    /// distribution).
    void SetMass(float m);
    void SetGravityScale(float g);
    void SetFreezeRotation(bool f);
    /// Teleports the body (and its transform).
    void SetPosition(Vec2 p);
    Vec2 position() const;
    /// World rotation in degrees.
    float rotation() const;
    void SetRotation(float degrees);
    bool IsAwake() const;
    void WakeUp();

    /// The Box2D body; null before the component is first live and while its object is inactive.
    b2Body* body() const { return body_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    friend class Collider2D;
    void EnsureBody();
    /// Destroys the b2Body of a body whose object went inactive, keeping what it needs again.
    void Park();
    void DestroyBody(bool reattach);
    void ApplyType();
    void ApplyMass();
    void ApplyFields();
    void SyncFromTransform();
    void RecordPose();

    b2Body* body_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    std::vector<Collider2D*> attached_;  // colliders whose fixtures live on body_
    bool destroying_ = false;
    uint64_t serial_ = 0;  // order of first creation: the order of the world's body list
    /// A parked body's state. The pose is the body's own, used again when the transform has not
    /// moved since (its world pose is the body's, rounded through degrees).
    struct Parked {
        bool active = false;
        unsigned version = 0;
        float x = 0, y = 0, angle = 0;
        Vec2 velocity;
        float angularVelocity = 0;  // radians per second
        bool awake = false;
        unsigned gravityEpoch = 0;
    } parked_;
    // What was last applied to body_, to see authored fields changed by plain assignment.
    BodyType appliedType_ = BodyType::Dynamic;
    float appliedMass_ = 0, appliedGravity_ = 0, appliedLinearDrag_ = 0, appliedAngularDrag_ = 0;
    bool appliedFreeze_ = false;
    CollisionDetection appliedDetection_ = CollisionDetection::Discrete;
    // The pose last read from or written to the transform.
    unsigned version_ = 0;
    float lastX_ = 0, lastY_ = 0, lastAngle_ = 0;
};

/// Where a collider's frame sits in its body's frame.
struct ColliderPlacement {
    Vec2 origin;
    float angle = 0;  ///< degrees
    Vec2 scale{1, 1};
    /// A point of the collider's local space in body space.
    Vec2 Apply(Vec2 local) const { return origin + Rotate(zs::Scale(local, scale), angle); }
};

class Collider2D : public Component {
  public:
    Collider2D() = default;
    Collider2D(const Collider2D& o)
        : Component(o),
          isTrigger(o.isTrigger),
          offset(o.offset),
          friction(o.friction),
          bounciness(o.bounciness),
          density(o.density) {}
    ~Collider2D() override;

    // Authored. Changes written straight to these fields take effect at the next step.
    bool isTrigger = false;
    Vec2 offset;
    float friction = 0.4f;
    float bounciness = 0;
    float density = 1;

    /// The Rigidbody2D whose body carries this collider; null for a collider on its own static body
    /// or one that is not live.
    Rigidbody2D* attachedRigidbody() const { return attachedTo_; }
    /// World-space bounds centre of the shape (the object's position when not live).
    Vec2 worldCenter() const;
    b2Fixture* fixture() const { return fixture_; }
    /// Stable order of colliders in one world: the order in which they were first attached.
    uint64_t serial() const { return serial_; }
    /// Rebuilds the shape now from the authored fields and the current transforms (a collider that
    /// is not live builds when it goes live).
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    /// Shape parameters in body space, as a flat list the base class can compare and keep.
    virtual void BuildGeometry(const ColliderPlacement& p, std::vector<Vec2>& out) const = 0;
    /// Adds the fixtures for `geometry` to `body`.
    virtual void CreateFixtures(b2Body& body, const std::vector<Vec2>& geometry, b2FixtureDef& def) = 0;
    /// True when an authored shape field differs from what was last built.
    virtual bool ShapeFieldsChanged() const = 0;
    virtual void RecordShapeFields() = 0;
    void SetFixtures(b2Fixture* a, b2Fixture* b) {
        fixture_ = a;
        fixture2_ = b;
    }

  private:
    void Attach();
    void Detach();
    void Reattach() {
        Detach();
        Attach();
    }
    Rigidbody2D* ResolveRigidbody() const;
    ColliderPlacement ComputePlacement() const;
    void BuildFixtures();
    void DestroyFixtures();
    /// New fixtures for a changed shape; contacts that still touch afterwards go on.
    void RebuildFixtures();
    template <class F>
    void ForEachFixture(F&& f) const;
    /// Applies changed authored fields, layer and pose; returns false when it must be reattached.
    bool Poll(std::vector<Vec2>& scratch);

    b2Fixture* fixture_ = nullptr;
    b2Fixture* fixture2_ = nullptr;  // the back side of a two-sided edge chain
    b2Body* body_ = nullptr;         // the body carrying the fixtures
    b2Body* ownStatic_ = nullptr;    // for colliders without a rigid body
    Rigidbody2D* attachedTo_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    uint64_t serial_ = 0;
    int filterLayer_ = 0;  // the layer the contact filter sees, refreshed each step
    unsigned version_ = 0;
    std::vector<Vec2> geometry_;
    bool builtTrigger_ = false;
    float builtFriction_ = 0, builtBounciness_ = 0, builtDensity_ = 0;
    Vec2 builtOffset_;
};

class BoxCollider2D : public ComponentT<BoxCollider2D, Collider2D> {
  public:
    Vec2 size{1, 1};

  protected:
    void BuildGeometry(const ColliderPlacement& p, std::vector<Vec2>& out) const override;
    void CreateFixtures(b2Body& body, const std::vector<Vec2>& geometry, b2FixtureDef& def) override;
    bool ShapeFieldsChanged() const override { return size != builtSize_; }
    void RecordShapeFields() override { builtSize_ = size; }

  private:
    Vec2 builtSize_;
};

class CircleCollider2D : public ComponentT<CircleCollider2D, Collider2D> {
  public:
    float radius = 0.5f;

  protected:
    void BuildGeometry(const ColliderPlacement& p, std::vector<Vec2>& out) const override;
    void CreateFixtures(b2Body& body, const std::vector<Vec2>& geometry, b2FixtureDef& def) override;
    bool ShapeFieldsChanged() const override { return radius != builtRadius_; }
    void RecordShapeFields() override { builtRadius_ = radius; }

  private:
    float builtRadius_ = 0;
};

/// A chain of segments: ground and walls of long street levels, with smooth movement across the
/// joints between segments. One-sided: solid from above (the side its segments face on balance,
/// whichever way its points run; a ground's walls face the same way as its floor), so that a body
/// standing on it touches one chain. `twoSided` makes it solid from both sides as well, at the cost
/// of a second chain and a second contact for everything on it.
class EdgeCollider2D : public ComponentT<EdgeCollider2D, Collider2D> {
  public:
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
    bool twoSided = false;

  protected:
    void BuildGeometry(const ColliderPlacement& p, std::vector<Vec2>& out) const override;
    void CreateFixtures(b2Body& body, const std::vector<Vec2>& geometry, b2FixtureDef& def) override;
    bool ShapeFieldsChanged() const override { return points != builtPoints_ || twoSided != builtTwoSided_; }
    void RecordShapeFields() override {
        builtPoints_ = points;
        builtTwoSided_ = twoSided;
    }

  private:
    std::vector<Vec2> builtPoints_;
    bool builtTwoSided_ = false;
};

class PhysicsWorld {
  public:
    static constexpr int kMaxLayers = 32;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- layers ----------------------------------------------------------------------------
    /// Layer number for a name, or -1. Only "Default" (0) is built in; content declares the
    /// others (AddLayer), in the order they are declared.
    int NameToLayer(std::string_view name) const;
    /// The layer's name, or "" for a number without one.
    const std::string& LayerToName(int layer) const;
    /// Adds a named layer and returns its number (the existing number for a known name); -1 when
    /// all layers are in use or the name is empty. A new layer collides with every layer.
    int AddLayer(const std::string& name);
    int layerCount() const { return static_cast<int>(layerNames_.size()); }
    /// Bit mask of the named layers; unknown names add nothing.
    int GetMask(std::initializer_list<std::string_view> names) const;
    /// Separates (or rejoins) two layers, triggers included; existing contacts end at the next step.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    Vec2 gravity() const;
    void SetGravity(Vec2 g);

    // ---- queries ---------------------------------------------------------------------------
    /// First collider (lowest serial) overlapping the circle on a layer in `layerMask`, triggers
    /// included; null when none.
    Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask) const;
    /// Every such collider, in serial order, into `out` (cleared first); returns the count.
    int OverlapCircleAll(Vec2 center, float radius, int layerMask, std::vector<Collider2D*>& out) const;

    // ---- engine hooks ------------------------------------------------------------------------
    /// Teleports bodies whose transforms were moved by code and applies changed authored fields.
    /// Step does this first; call it to make queries see such changes at once.
    void SyncTransforms();
    void Step(double dt);
    /// Delivers the contact and trigger events recorded since the last dispatch.
    void DispatchContacts();
    b2World& world() { return *world_; }

  private:
    friend class Rigidbody2D;
    friend class Collider2D;
    struct Impl;
    void RefilterAll();
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Impl> impl_;
    std::vector<std::string> layerNames_;
    std::array<uint32_t, kMaxLayers> matrix_{};  // bit b of row a: layers a and b collide
};

}  // namespace zs
