#include <algorithm>

#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/PhysicsWorld.h"

namespace zs {

using internal::kDegToRad;
using internal::kRadToDeg;
using internal::ToB2;

namespace {

b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// A body needs some mass; Box2D asserts on zero.
constexpr float kMinMass = 1e-4f;

}  // namespace

Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : ComponentT<Rigidbody2D>(o),
      bodyType(o.bodyType),
      mass(o.mass),
      gravityScale(o.gravityScale),
      linearDrag(o.linearDrag),
      angularDrag(o.angularDrag),
      freezeRotation(o.freezeRotation),
      collisionDetection(o.collisionDetection) {}

Rigidbody2D::~Rigidbody2D() { DestroyBody(false); }

void Rigidbody2D::Awake() {}

void Rigidbody2D::OnEnable() {
    if (!body_) {
        EnsureBody();
        return;
    }
    // The object may have been moved or edited while it was switched off.
    ApplyFields();
    SyncFromTransform();
    body_->SetEnabled(true);
}

void Rigidbody2D::OnDisable() {
    if (!body_) return;
    if (gameObject().activeInHierarchy())
        body_->SetEnabled(false);  // the component alone is switched off: its colliders stay on it
    else
        Park();
}

void Rigidbody2D::Park() {
    parked_.active = true;
    parked_.version = transform().version();
    const b2Vec2 p = body_->GetPosition();
    parked_.x = p.x;
    parked_.y = p.y;
    parked_.angle = body_->GetAngle();
    parked_.velocity = internal::FromB2(body_->GetLinearVelocity());
    parked_.angularVelocity = body_->GetAngularVelocity();
    parked_.awake = body_->IsAwake();
    parked_.gravityEpoch = world_->impl_->gravityEpoch;
    // Box2D ends the body's contacts as disabling it would, in the same order; its fixtures go with
    // it. The colliders on it (this object's and its children's) are switched off right after.
    world_->world().DestroyBody(body_);
    body_ = nullptr;
    world_->impl_->RemoveBody(this);
    for (Collider2D* c : attached_) {
        c->fixture_ = c->fixture2_ = nullptr;
        c->body_ = nullptr;
        c->attachedTo_ = nullptr;
        world_->impl_->SettleResized(c);
    }
    attached_.clear();
}

void Rigidbody2D::OnDestroy() { DestroyBody(true); }

void Rigidbody2D::EnsureBody() {
    if (body_ || destroying_ || !inScene() || !gameObject().activeInHierarchy()) return;
    world_ = &service<PhysicsWorld>();
    PhysicsWorld::Impl& im = *world_->impl_;
    b2BodyDef def;
    def.type = ToB2(bodyType);
    const Transform& t = transform();
    if (parked_.active && parked_.version == t.version()) {
        // Back where it was parked: exactly the body's own pose.
        def.position.Set(parked_.x, parked_.y);
        def.angle = parked_.angle;
    } else {
        const Pose w = t.worldPose();
        def.position = ToB2(w.position);
        def.angle = w.rotation * kDegToRad;
    }
    if (parked_.active) {
        // Moved while parked, or gravity changed: it wakes, as a body in the world would have.
        def.awake =
            parked_.awake || parked_.version != t.version() || parked_.gravityEpoch != im.gravityEpoch;
        def.linearVelocity = ToB2(parked_.velocity);
        def.angularVelocity = parked_.angularVelocity;
        parked_.active = false;
    }
    def.gravityScale = gravityScale;
    def.linearDamping = linearDrag;
    def.angularDamping = angularDrag;
    def.fixedRotation = freezeRotation;
    def.bullet = collisionDetection == CollisionDetection::Continuous;
    def.enabled = enabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->world().CreateBody(&def);
    if (serial_ == 0) serial_ = im.nextBodySerial++;
    im.AddBody(this);
    appliedType_ = bodyType;
    appliedGravity_ = gravityScale;
    appliedLinearDrag_ = linearDrag;
    appliedAngularDrag_ = angularDrag;
    appliedDetection_ = collisionDetection;
    version_ = t.version();
    RecordPose();
    ApplyMass();
    // Colliders below that sit on another body (an ancestor's, or their own static one) move here.
    // The list is the world's scratch, taken for the duration (a reattach may come back here).
    std::vector<Collider2D*> colliders;
    colliders.swap(im.colliderScratch);
    colliders.clear();
    gameObject().GetComponentsInChildren<Collider2D>(colliders);
    for (Collider2D* c : colliders)
        if (c->body_ && c->attachedTo_ != this && c->ResolveRigidbody() == this) c->Reattach();
    colliders.clear();
    if (colliders.capacity() > im.colliderScratch.capacity()) colliders.swap(im.colliderScratch);
}

void Rigidbody2D::DestroyBody(bool reattach) {
    if (!body_) return;
    destroying_ = true;
    // Box2D ends the body's contacts while destroying it; the colliders are intact until then.
    world_->world().DestroyBody(body_);
    body_ = nullptr;
    world_->impl_->RemoveBody(this);
    std::vector<Collider2D*> orphans;
    orphans.swap(attached_);
    for (Collider2D* c : orphans) {
        c->fixture_ = c->fixture2_ = nullptr;
        c->body_ = nullptr;
        c->attachedTo_ = nullptr;
    }
    // Colliders that outlive this component move to an ancestor's body or their own.
    if (reattach)
        for (Collider2D* c : orphans)
            if (c->isActiveAndEnabled()) c->Attach();
}

void Rigidbody2D::ApplyType() {
    appliedType_ = bodyType;
    if (body_->GetType() != ToB2(bodyType)) body_->SetType(ToB2(bodyType));
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    if (!body_) return;
    appliedMass_ = mass;
    appliedFreeze_ = freezeRotation;
    if (body_->IsFixedRotation() != freezeRotation) body_->SetFixedRotation(freezeRotation);
    if (body_->GetType() != b2_dynamicBody) return;
    // Let Box2D spread the colliders' densities, then scale to the authored mass. Scaling the
    // inertia about the origin by the same ratio keeps it consistent with the centre of mass.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    const float m = std::max(mass, kMinMass);
    md.I = md.mass > 0 ? md.I * (m / md.mass) : 0;
    md.mass = m;
    body_->SetMassData(&md);
}

void Rigidbody2D::ApplyFields() {
    if (bodyType != appliedType_) ApplyType();
    if (mass != appliedMass_ || freezeRotation != appliedFreeze_) ApplyMass();
    if (gravityScale != appliedGravity_) {
        appliedGravity_ = gravityScale;
        body_->SetGravityScale(gravityScale);
        body_->SetAwake(true);
    }
    if (linearDrag != appliedLinearDrag_) {
        appliedLinearDrag_ = linearDrag;
        body_->SetLinearDamping(linearDrag);
    }
    if (angularDrag != appliedAngularDrag_) {
        appliedAngularDrag_ = angularDrag;
        body_->SetAngularDamping(angularDrag);
    }
    if (collisionDetection != appliedDetection_) {
        appliedDetection_ = collisionDetection;
        body_->SetBullet(collisionDetection == CollisionDetection::Continuous);
    }
}

void Rigidbody2D::SyncFromTransform() {
    Transform& t = transform();
    if (t.version() == version_) return;
    const Pose w = t.worldPose();
    body_->SetTransform(ToB2(w.position), w.rotation * kDegToRad);
    // A sleeping body would not notice what it was moved into.
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
    version_ = t.version();
    RecordPose();
}

void Rigidbody2D::RecordPose() {
    const b2Vec2 p = body_->GetPosition();
    lastX_ = p.x;
    lastY_ = p.y;
    lastAngle_ = body_->GetAngle();
}

// ---- script interface -------------------------------------------------------------------------

// Scripts may use the body before its own enable callback has run (from an earlier component's
// Awake), hence EnsureBody in the setters.

// A parked body keeps its velocity and sleep state in `parked_`; what is written to it while parked
// applies when it comes back. A linear impulse changes its velocity as Box2D would; a force, torque
// or angular impulse only wakes it (a force would be cleared by the next world step anyway).

Vec2 Rigidbody2D::velocity() const {
    if (body_) return internal::FromB2(body_->GetLinearVelocity());
    return parked_.active ? parked_.velocity : Vec2{};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    EnsureBody();
    if (body_) {
        body_->SetLinearVelocity(ToB2(v));
    } else if (parked_.active && bodyType != BodyType::Static) {
        parked_.velocity = v;
        if (v.x * v.x + v.y * v.y > 0) parked_.awake = true;
    }
}

float Rigidbody2D::angularVelocity() const {
    if (body_) return body_->GetAngularVelocity() * kRadToDeg;
    return parked_.active ? parked_.angularVelocity * kRadToDeg : 0.f;
}

void Rigidbody2D::SetAngularVelocity(float degPerSec) {
    EnsureBody();
    if (body_) {
        body_->SetAngularVelocity(degPerSec * kDegToRad);
    } else if (parked_.active && bodyType != BodyType::Static) {
        parked_.angularVelocity = degPerSec * kDegToRad;
        if (degPerSec != 0) parked_.awake = true;
    }
}

void Rigidbody2D::AddForce(Vec2 f, ForceMode mode) {
    EnsureBody();
    if (!body_) {
        if (parked_.active && bodyType == BodyType::Dynamic) {
            if (mode == ForceMode::Impulse) parked_.velocity += f * (1.f / std::max(mass, kMinMass));
            parked_.awake = true;
        }
        return;
    }
    if (mode == ForceMode::Impulse)
        body_->ApplyLinearImpulseToCenter(ToB2(f), true);
    else
        body_->ApplyForceToCenter(ToB2(f), true);
}

void Rigidbody2D::AddTorque(float t, ForceMode mode) {
    EnsureBody();
    if (!body_) {
        // A parked body's inertia depends on colliders it does not have now: only it wakes.
        if (parked_.active && bodyType == BodyType::Dynamic) parked_.awake = true;
        return;
    }
    if (mode == ForceMode::Impulse)
        body_->ApplyAngularImpulse(t, true);
    else
        body_->ApplyTorque(t, true);
}

void Rigidbody2D::SetBodyType(BodyType t) {
    bodyType = t;
    if (body_) ApplyType();
}

void Rigidbody2D::SetMass(float m) {
    mass = m;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float g) {
    gravityScale = g;
    if (!body_) return;
    appliedGravity_ = g;
    body_->SetGravityScale(g);
    body_->SetAwake(true);
}

void Rigidbody2D::SetFreezeRotation(bool f) {
    freezeRotation = f;
    ApplyMass();
}

void Rigidbody2D::SetPosition(Vec2 p) {
    EnsureBody();
    transform().SetPosition(p);
    if (!body_) return;
    body_->SetTransform(ToB2(p), body_->GetAngle());
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
    version_ = transform().version();
    RecordPose();
}

Vec2 Rigidbody2D::position() const {
    if (body_) return internal::FromB2(body_->GetPosition());
    if (parked_.active && parked_.version == transform().version()) return {parked_.x, parked_.y};
    return transform().position();
}

float Rigidbody2D::rotation() const {
    if (body_) return body_->GetAngle() * kRadToDeg;
    if (parked_.active && parked_.version == transform().version()) return parked_.angle * kRadToDeg;
    return transform().rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
    EnsureBody();
    transform().SetRotation(degrees);
    if (!body_) return;
    body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
    version_ = transform().version();
    RecordPose();
}

bool Rigidbody2D::IsAwake() const { return body_ ? body_->IsAwake() : parked_.active && parked_.awake; }

void Rigidbody2D::WakeUp() {
    if (body_ && body_->GetType() != b2_staticBody) body_->SetAwake(true);
    if (!body_ && parked_.active && bodyType != BodyType::Static) parked_.awake = true;
}

}  // namespace zs
