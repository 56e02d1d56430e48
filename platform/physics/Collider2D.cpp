#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/PhysicsWorld.h"

namespace zs {

using internal::ColliderOf;
using internal::kDegToRad;
using internal::ToB2;

namespace {

// Below these, Box2D's shape set-up degenerates (zero area, coincident chain vertices).
constexpr float kMinExtent = 0.001f;
constexpr float kMinChainGap = 1.01f * b2_linearSlop;
// Shapes recomputed from a moved hierarchy differ by rounding only; that is no change.
constexpr float kGeometryTolerance = 1e-4f;

bool SameGeometry(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].x - b[i].x) > kGeometryTolerance || std::abs(a[i].y - b[i].y) > kGeometryTolerance)
            return false;
    return true;
}

}  // namespace

template <class F>
void Collider2D::ForEachFixture(F&& f) const {
    if (fixture_) f(fixture_);
    if (fixture2_) f(fixture2_);
}

Collider2D::~Collider2D() { Detach(); }

void Collider2D::OnEnable() { Attach(); }
void Collider2D::OnDisable() { Detach(); }
void Collider2D::OnDestroy() { Detach(); }

Rigidbody2D* Collider2D::ResolveRigidbody() const {
    for (const GameObject* g = &gameObject(); g; g = g->parent())
        for (const auto& comp : g->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && !rb->destroying_) return rb;
    return nullptr;
}

ColliderPlacement Collider2D::ComputePlacement() const {
    const Pose wc = transform().worldPose();
    ColliderPlacement p;
    p.scale = wc.scale;
    if (!attachedTo_ || &attachedTo_->gameObject() == &gameObject()) return p;
    // A child collider sits in its body's frame: the body object's world position and rotation.
    const Pose wb = attachedTo_->transform().worldPose();
    p.origin = Rotate(wc.position - wb.position, -wb.rotation);
    p.angle = wc.rotation - wb.rotation;
    return p;
}

void Collider2D::Attach() {
    if (body_ || !inScene() || !isActiveAndEnabled()) return;
    world_ = &service<PhysicsWorld>();
    Rigidbody2D* rb = ResolveRigidbody();
    if (rb) {
        rb->EnsureBody();
        if (!rb->body_) rb = nullptr;
    }
    if (rb) {
        body_ = rb->body_;
        attachedTo_ = rb;
    } else {
        const Pose w = transform().worldPose();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(w.position);
        def.angle = w.rotation * kDegToRad;
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        body_ = ownStatic_ = world_->world().CreateBody(&def);
        world_->impl_->statics.push_back(this);
    }
    if (serial_ == 0) serial_ = world_->impl_->nextSerial++;
    version_ = transform().version();
    filterLayer_ = internal::PhysicsLayer(gameObject().layer());
    builtOffset_ = offset;
    RecordShapeFields();
    BuildGeometry(ComputePlacement(), geometry_);
    BuildFixtures();
    if (rb) {
        rb->attached_.push_back(this);
        rb->ApplyMass();
    }
}

void Collider2D::Detach() {
    if (!body_) return;
    // Box2D ends the fixtures' contacts here; the events are recorded and delivered later. Touches
    // held over from a rebuild end now too.
    DestroyFixtures();
    world_->impl_->SettleResized(this);
    if (Rigidbody2D* rb = attachedTo_) {
        attachedTo_ = nullptr;
        std::erase(rb->attached_, this);
        if (!rb->destroying_) rb->ApplyMass();
    }
    if (ownStatic_) {
        world_->world().DestroyBody(ownStatic_);
        std::erase(world_->impl_->statics, this);
        ownStatic_ = nullptr;
    }
    body_ = nullptr;
}

void Collider2D::BuildFixtures() {
    b2FixtureDef def;
    def.friction = friction;
    def.restitution = bounciness;
    def.density = std::max(density, 0.f);
    def.isSensor = isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    builtTrigger_ = isTrigger;
    builtFriction_ = friction;
    builtBounciness_ = bounciness;
    builtDensity_ = density;
    fixture_ = fixture2_ = nullptr;
    CreateFixtures(*body_, geometry_, def);
}

void Collider2D::DestroyFixtures() {
    if (fixture2_) body_->DestroyFixture(fixture2_);
    if (fixture_) body_->DestroyFixture(fixture_);
    fixture_ = fixture2_ = nullptr;
}

void Collider2D::RebuildFixtures() {
    // A shape that changed only its size or place (a grow animation, a moved child) is the same
    // collider: Box2D ends its contacts with the old fixtures, but a pair that touches again in
    // the next step goes on without a new begin. A switch between solid and trigger is a new kind
    // of contact and begins anew.
    world_->impl_->rebuilding = isTrigger == builtTrigger_ ? this : nullptr;
    DestroyFixtures();
    world_->impl_->rebuilding = nullptr;
    BuildFixtures();
    if (attachedTo_) attachedTo_->ApplyMass();
}

void Collider2D::Refresh() {
    if (!body_) return;
    if (ResolveRigidbody() != attachedTo_) {
        Reattach();
        return;
    }
    version_ = transform().version();
    if (ownStatic_) {
        const Pose w = transform().worldPose();
        ownStatic_->SetTransform(ToB2(w.position), w.rotation * kDegToRad);
    }
    filterLayer_ = internal::PhysicsLayer(gameObject().layer());
    builtOffset_ = offset;
    RecordShapeFields();
    BuildGeometry(ComputePlacement(), geometry_);
    RebuildFixtures();
}

bool Collider2D::Poll(std::vector<Vec2>& scratch) {
    const int layer = internal::PhysicsLayer(gameObject().layer());
    if (layer != filterLayer_) {
        filterLayer_ = layer;
        ForEachFixture([](b2Fixture* f) { f->Refilter(); });
    }
    bool geometryDirty = false;
    Transform& t = transform();
    if (t.version() != version_) {
        version_ = t.version();
        if (ResolveRigidbody() != attachedTo_) return false;  // re-parented under another body
        if (ownStatic_) {
            const Pose w = t.worldPose();
            ownStatic_->SetTransform(ToB2(w.position), w.rotation * kDegToRad);
            for (b2ContactEdge* ce = ownStatic_->GetContactList(); ce; ce = ce->next)
                ce->other->SetAwake(true);
        }
        geometryDirty = true;
    }
    if (offset != builtOffset_ || ShapeFieldsChanged()) {
        builtOffset_ = offset;
        RecordShapeFields();
        geometryDirty = true;
    }
    bool rebuild = isTrigger != builtTrigger_;
    if (geometryDirty) {
        BuildGeometry(ComputePlacement(), scratch);
        if (!SameGeometry(scratch, geometry_)) {
            geometry_.swap(scratch);
            rebuild = true;
        }
    }
    if (rebuild) {
        RebuildFixtures();
        return true;
    }
    if (friction != builtFriction_ || bounciness != builtBounciness_) {
        builtFriction_ = friction;
        builtBounciness_ = bounciness;
        ForEachFixture([&](b2Fixture* f) {
            f->SetFriction(friction);
            f->SetRestitution(bounciness);
        });
        // Contacts mix the two materials once, when they start.
        for (b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) {
            b2Contact* k = ce->contact;
            if (ColliderOf(k->GetFixtureA()) == this || ColliderOf(k->GetFixtureB()) == this) {
                k->ResetFriction();
                k->ResetRestitution();
            }
        }
    }
    if (density != builtDensity_) {
        builtDensity_ = density;
        ForEachFixture([&](b2Fixture* f) { f->SetDensity(std::max(density, 0.f)); });
        if (attachedTo_) attachedTo_->ApplyMass();
    }
    return true;
}

Vec2 Collider2D::worldCenter() const {
    if (!fixture_) return transform().TransformPoint(offset);
    const b2Shape* shape = fixture_->GetShape();
    const b2Transform& xf = fixture_->GetBody()->GetTransform();
    b2AABB box;
    shape->ComputeAABB(&box, xf, 0);
    for (int32 i = 1; i < shape->GetChildCount(); ++i) {
        b2AABB child;
        shape->ComputeAABB(&child, xf, i);
        box.Combine(child);
    }
    return internal::FromB2(box.GetCenter());
}

// ---- shapes -----------------------------------------------------------------------------------
// Geometry is in body space. Positions follow the signed scale (a mirrored object mirrors its
// offsets); sizes take its absolute value.

void BoxCollider2D::BuildGeometry(const ColliderPlacement& p, std::vector<Vec2>& out) const {
    out.clear();
    const float hx = std::max(std::abs(size.x * p.scale.x) * 0.5f, kMinExtent);
    const float hy = std::max(std::abs(size.y * p.scale.y) * 0.5f, kMinExtent);
    out.push_back(p.Apply(offset));
    out.emplace_back(hx, hy);
    out.emplace_back(p.angle * kDegToRad, 0.f);
}

void BoxCollider2D::CreateFixtures(b2Body& body, const std::vector<Vec2>& g, b2FixtureDef& def) {
    b2PolygonShape shape;
    shape.SetAsBox(g[1].x, g[1].y, ToB2(g[0]), g[2].x);
    def.shape = &shape;
    SetFixtures(body.CreateFixture(&def), nullptr);
}

void CircleCollider2D::BuildGeometry(const ColliderPlacement& p, std::vector<Vec2>& out) const {
    out.clear();
    const float s = std::max(std::abs(p.scale.x), std::abs(p.scale.y));
    out.push_back(p.Apply(offset));
    out.emplace_back(std::max(std::abs(radius) * s, kMinExtent), 0.f);
}

void CircleCollider2D::CreateFixtures(b2Body& body, const std::vector<Vec2>& g, b2FixtureDef& def) {
    b2CircleShape shape;
    shape.m_p = ToB2(g[0]);
    shape.m_radius = g[1].x;
    def.shape = &shape;
    SetFixtures(body.CreateFixture(&def), nullptr);
}

void EdgeCollider2D::BuildGeometry(const ColliderPlacement& p, std::vector<Vec2>& out) const {
    out.clear();
    for (const Vec2& pt : points) {
        const Vec2 v = p.Apply(pt + offset);
        if (!out.empty() && Vec2::Distance(out.back(), v) <= kMinChainGap) continue;
        out.push_back(v);
    }
    // A two-sided edge is built from both directions anyway. A one-sided chain collides on the
    // right of its direction, so its upward share sum(-dx) is x_first - x_last: one that runs to
    // the right on balance is turned round to face up. (In body space: a mirrored or rotated
    // object turns its edge with it.)
    if (!twoSided && out.size() >= 2 && out.back().x > out.front().x) std::reverse(out.begin(), out.end());
    // The last entry tells the fixtures whether to add the back side; it is no point.
    out.emplace_back(twoSided ? 1.f : 0.f, 0.f);
}

void EdgeCollider2D::CreateFixtures(b2Body& body, const std::vector<Vec2>& g, b2FixtureDef& def) {
    const bool backSide = !g.empty() && g.back().x != 0;
    const int32 n = static_cast<int32>(g.size()) - 1;
    if (n < 2) {
        SetFixtures(nullptr, nullptr);
        return;
    }
    // Box2D chains collide on one side only (to the right of their direction), with smooth joints.
    // A second chain running the opposite way makes the edge solid from both sides and still smooth.
    std::vector<b2Vec2> v(static_cast<size_t>(n));
    std::transform(g.begin(), g.begin() + n, v.begin(), [](Vec2 p) { return ToB2(p); });
    b2ChainShape front;
    front.CreateChain(v.data(), n, 2.f * v[0] - v[1], 2.f * v[n - 1] - v[n - 2]);
    def.shape = &front;
    b2Fixture* a = body.CreateFixture(&def);
    if (!backSide) {
        SetFixtures(a, nullptr);
        return;
    }
    std::reverse(v.begin(), v.end());
    b2ChainShape back;
    back.CreateChain(v.data(), n, 2.f * v[0] - v[1], 2.f * v[n - 1] - v[n - 2]);
    def.shape = &back;
    SetFixtures(a, body.CreateFixture(&def));
}

}  // namespace zs
