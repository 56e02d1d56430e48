#pragma once
// 2D physics on Box2D 2.4: one world per engine, named layers with a collision matrix, contact and
// trigger callbacks delivered to both objects after each step (never from inside Box2D).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2World;
class b2Body;
class b2Fixture;

namespace zs {

class Engine;
class Collider2D;
class Rigidbody2D;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

/// What a contact callback receives; valid for the duration of the callback.
struct Collision2D {
    GameObject* gameObject = nullptr;   ///< the other object
    Collider2D* collider = nullptr;     ///< the other collider
    Collider2D* otherCollider = nullptr;  ///< this object's collider
    Rigidbody2D* rigidbody = nullptr;   ///< the other body, if any
    Vec2 normal;                        ///< from this object towards the other
    Vec2 point;
    Vec2 relativeVelocity;
};

class Rigidbody2D : public ComponentT<Rigidbody2D> {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& o);
    ~Rigidbody2D() override;

    // Authored
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool fixedRotation() const { return freezeRotation; }

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;
    void SetAngularVelocity(float degPerSec);
    void AddForce(Vec2 f, ForceMode mode = ForceMode::Force);
    void AddTorque(float t, ForceMode mode = ForceMode::Force);
    bool isKinematic() const { return bodyType == BodyType::Kinematic; }
    void SetKinematic(bool k) { SetBodyType(k ? BodyType::Kinematic : BodyType::Dynamic); }
    void SetBodyType(BodyType t);
    void SetMass(float m);
    void SetGravityScale(float g);
    /// Teleports the body (and its transform).
    void SetPosition(Vec2 p);
    Vec2 position() const;

    b2Body* body() const { return body_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    b2Body* body_ = nullptr;
};

class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& o) : Component(o), isTrigger(o.isTrigger), offset(o.offset),
        friction(o.friction), bounciness(o.bounciness), density(o.density) {}
    ~Collider2D() override;

    // Authored
    bool isTrigger = false;
    Vec2 offset;
    float friction = 0.4f;
    float bounciness = 0;
    float density = 1;

    Rigidbody2D* attachedRigidbody() const;
    /// World-space bounds centre of the shape.
    Vec2 worldCenter() const;
    b2Fixture* fixture() const { return fixture_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    /// Adds this shape to `body`; implemented per shape.
    virtual void CreateFixture(b2Body& body) = 0;
    void Rebuild();
    void DestroyFixture();
    b2Fixture* fixture_ = nullptr;
    b2Body* ownStatic_ = nullptr;  // for colliders without a rigid body
};

class BoxCollider2D : public ComponentT<BoxCollider2D, Collider2D> {
public:
    Vec2 size{1, 1};
protected:
    void CreateFixture(b2Body& body) override;
};

class CircleCollider2D : public ComponentT<CircleCollider2D, Collider2D> {
public:
    float radius = 0.5f;
protected:
    void CreateFixture(b2Body& body) override;
};

/// A chain of segments: ground and walls of long street levels.
class EdgeCollider2D : public ComponentT<EdgeCollider2D, Collider2D> {
public:
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
protected:
    void CreateFixture(b2Body& body) override;
};

class PhysicsWorld {
public:
    static constexpr int kMaxLayers = 32;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();

    // ---- layers ----------------------------------------------------------------------------
    /// Layer number for a name, or -1. The built-in layers are those the game compares by name;
    /// content can add more with AddLayer.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    int AddLayer(const std::string& name);
    /// Bit mask of the named layers; unknown names add nothing.
    int GetMask(std::initializer_list<std::string_view> names) const;
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    Vec2 gravity() const;
    void SetGravity(Vec2 g);

    // ---- queries ---------------------------------------------------------------------------
    /// First collider (in a fixed order) overlapping the circle on a layer in `layerMask`.
    Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask) const;
    int OverlapCircleAll(Vec2 center, float radius, int layerMask, std::vector<Collider2D*>& out) const;

    // ---- engine hooks ------------------------------------------------------------------------
    void Step(double dt);
    void DispatchContacts();
    b2World& world() { return *world_; }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    struct Impl;
    Engine& engine_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Impl> impl_;
    std::vector<std::string> layerNames_;
    std::array<uint32_t, kMaxLayers> matrix_{};  // bit b of row a: layers a and b collide
};

}  // namespace zs
