/*
 * Runs the Box2D world and turns its contact callbacks into begin and end events that components
 * receive later. A step pulls transforms and authored fields into the bodies, advances Box2D,
 * settles the contacts of rebuilt colliders and writes moved bodies back to their transforms.
 * Touches met on the way are counted per collider pair and queued in `pending`; DispatchContacts,
 * called after the step, hands them to both objects. The contact filter reads a symmetric matrix
 * of layer bits, and the circle queries go straight to the broad phase.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/physics/PhysicsInternal.h"

namespace zs {

using internal::ColliderOf;
using internal::ContactEvent;
using internal::FromB2;
using internal::ToB2;

namespace {

// The one layer every world has; content declares the rest.
constexpr const char* kDefaultLayer = "Default";

// LayerToName returns a reference, so its answer for a number without a layer must be an object
// that outlives the call.
const std::string kNoName;

// A mask of 5 holds layers 0 and 2: shifted right by 2 it gives 1, whose low bit is set, while
// shifted by 1 it gives 2, whose low bit is clear.
bool InMask(int layerMask, int layer) {
    return layer >= 0 && layer < PhysicsWorld::kMaxLayers &&
           ((static_cast<uint32_t>(layerMask) >> layer) & 1u);
}

}  // namespace

// ---- Box2D's step profile ---------------------------------------------------------------------
// b2World::Step times its phases for b2World::GetProfile with b2Timer, which reads the wall clock
// some fifty times a step (a fifth of a frame of the game). The engine never reads that profile,
// so the timer is this one, which reads nothing, and GetProfile reads zero. Box2D calls its timer
// through its PLT, so these definitions take the place of the library's own in every executable
// that links the physics module (CMakeLists.txt exports them from it).
}  // namespace zs

b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.f; }

namespace zs {

// ---- pair table -------------------------------------------------------------------------------

namespace internal {

// Expects the pair already put in order, since the two addresses enter the hash differently. The
// shifts fold high bits into the low ones, which are what the mask keeps; aligned addresses differ
// little there. Masking with size - 1 works as a modulo only while the size is a power of two.
size_t PairTable::Home(const void* a, const void* b) const {
    uint64_t h = reinterpret_cast<uintptr_t>(a) * 0x9E3779B97F4A7C15ull ^ reinterpret_cast<uintptr_t>(b);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<size_t>(h) & (slots_.size() - 1);
}

// Growing before the probe keeps at least half of the slots empty, so the loop must meet the pair
// or a free slot. With 1024 slots the 512th pair still fits; acquiring once more computes 513 * 2
// = 1026 and doubles the array. The returned reference holds only until a later Acquire grows the
// array or an Erase shifts entries.
PairTable::Slot& PairTable::Acquire(const void* a, const void* b) {
    Order(a, b);
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    const size_t mask = slots_.size() - 1;
    for (size_t i = Home(a, b);; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.a == a && s.b == b) return s;
        if (!s.a) {
            s = Slot{a, b, 0, false, false};
            ++used_;
            return s;
        }
    }
}

// An empty slot proves the pair absent, because insertion would have used it and Erase leaves no
// gap inside a probe chain.
PairTable::Slot* PairTable::Find(const void* a, const void* b) {
    Order(a, b);
    const size_t mask = slots_.size() - 1;
    for (size_t i = Home(a, b);; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (!s.a) return nullptr;
        if (s.a == a && s.b == b) return &s;
    }
}

void PairTable::Erase(Slot& s) {
    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    const size_t mask = slots_.size() - 1;
    // The index comes from the slot's address, so `s` must refer into `slots_` itself and not to a
    // copy.
    size_t hole = static_cast<size_t>(&s - slots_.data());
    slots_[hole] = Slot{};
    --used_;
    for (size_t j = (hole + 1) & mask; slots_[j].a; j = (j + 1) & mask) {
        // With the hole at 3 and j at 5, an entry whose home is 4 stays, since its probe never
        // passes 3, but one whose home is 3 moves back. Across the end of a 1024-slot table, with
        // the hole at 1022 and j at 1, homes 1023, 0 and 1 stay and home 1022 moves.
        const size_t home = Home(slots_[j].a, slots_[j].b);
        // The entry at j may fill the hole unless its home lies cyclically in (hole, j].
        const bool stays = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (stays) continue;
        slots_[hole] = slots_[j];
        slots_[j] = Slot{};
        hole = j;
    }
}

// After the swap `old` holds the entries and `slots_` is empty at twice the size. Entries must be
// placed anew because the mask has changed, and `used_` restarts at 0 because Acquire counts them
// again. Assigning the whole slot carries over the count and both flags. The entries fill at most
// a quarter of the new array, so Acquire does not grow it again here.
void PairTable::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    used_ = 0;
    for (const Slot& s : old)
        if (s.a) Acquire(s.a, s.b) = s;
}

}  // namespace internal

// ---- contact recording ----------------------------------------------------------------------

void PhysicsWorld::Impl::AddBody(Rigidbody2D* rb) {
    // The list is sorted by serial, so the serial must be set before this call. A body that comes
    // back from parking returns to its old place and not to the end, which keeps the write-back
    // order in Step.
    auto at = std::lower_bound(bodies.begin(), bodies.end(), rb->serial_,
                               [](const Rigidbody2D* b, uint64_t serial) { return b->serial_ < serial; });
    bodies.insert(at, rb);
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody2D* rb) {
    auto at = std::lower_bound(bodies.begin(), bodies.end(), rb->serial_,
                               [](const Rigidbody2D* b, uint64_t serial) { return b->serial_ < serial; });
    // The identity check makes removing a body that is not in the list a harmless no-op.
    if (at != bodies.end() && *at == rb) bodies.erase(at);
}

PhysicsWorld::Impl::Impl(PhysicsWorld& w) : owner(w) {
    pending.reserve(1024);
    delivering.reserve(1024);
    bodies.reserve(256);
    statics.reserve(256);
    reattach.reserve(64);
    scratch.reserve(64);
    colliderScratch.reserve(16);
    resized.reserve(64);
}

// Only the step of the count from 0 to 1 can report a begin. A chain touched through two segments
// counts to 2 and reports once. The kind is stored in the slot at that moment, and EndContact
// reads it from there, so an end is reported as the same kind as its begin even if the sensor
// flags have changed meanwhile.
void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    internal::PairTable::Slot& slot = pairs.Acquire(a, b);
    if (slot.count++ > 0) return;
    if (slot.resized) {
        // Still touching after one of the two was rebuilt: the same contact goes on.
        slot.resized = false;
        return;
    }
    slot.trigger = fa->IsSensor() || fb->IsSensor();
    Record(contact, a, b, true, slot.trigger);
}

void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    internal::PairTable::Slot* slot = pairs.Find(a, b);
    if (!slot || --slot->count > 0) return;
    // Copied before the slot is erased, because Erase may shift another pair's entry into the same
    // place.
    const bool trigger = slot->trigger;
    if (rebuilding && (rebuilding == a || rebuilding == b)) {
        // A rebuilt shape is no new contact: hold the end until the next step shows whether the
        // new shape still touches.
        if (!slot->resized) {
            slot->resized = true;
            // The slot stays in the table with count 0 and `resized` set, which is how
            // BeginContact recognises a continued touch. The raw keys allow the slot to be looked
            // up even when a handle no longer yields its collider. Normal and point keep their
            // zero defaults, and the velocity is filled in when the pair is settled.
            Resized& r = resized.emplace_back();
            r.keyA = a;
            r.keyB = b;
            r.end.a = Ref<Collider2D>(a);
            r.end.b = Ref<Collider2D>(b);
            r.end.bodyA = Ref<Rigidbody2D>(a->attachedRigidbody());
            r.end.bodyB = Ref<Rigidbody2D>(b->attachedRigidbody());
            r.end.trigger = trigger;
        }
        return;
    }
    pairs.Erase(*slot);
    Record(contact, a, b, false, trigger);
}

void PhysicsWorld::Impl::SettleResized(const Collider2D* only) {
    // Entries to keep are packed towards the front and the tail is cut off at the end. If `only`
    // matches entries 1 and 3 of four, entries 0 and 2 end up at 0 and 1 and `kept` is 2. The test
    // against `i` avoids moving an entry onto itself.
    size_t kept = 0;
    for (size_t i = 0; i < resized.size(); ++i) {
        Resized& r = resized[i];
        if (only && r.keyA != only && r.keyB != only) {
            if (kept != i) resized[kept] = std::move(r);
            ++kept;
            continue;
        }
        internal::PairTable::Slot* slot = pairs.Find(r.keyA, r.keyB);
        if (!slot || !slot->resized || slot->count > 0) continue;  // touching again, or ended since
        pairs.Erase(*slot);
        // Gives the velocity of b relative to a: with a moving at 2 and b at 5 along x, -2 + 5 =
        // 3. A side without a body at this point, such as a parked one, counts as standing still.
        if (Rigidbody2D* ba = r.end.bodyA.get(); ba && ba->body_)
            r.end.relativeVelocity = -FromB2(ba->body_->GetLinearVelocity());
        if (Rigidbody2D* bb = r.end.bodyB.get(); bb && bb->body_)
            r.end.relativeVelocity += FromB2(bb->body_->GetLinearVelocity());
        pending.push_back(std::move(r.end));
    }
    resized.erase(resized.begin() + static_cast<std::ptrdiff_t>(kept), resized.end());
}

void PhysicsWorld::Impl::Record(b2Contact* contact, Collider2D* a, Collider2D* b, bool begin, bool trigger) {
    ContactEvent& e = pending.emplace_back();
    e.a = Ref<Collider2D>(a);
    e.b = Ref<Collider2D>(b);
    e.bodyA = Ref<Rigidbody2D>(a->attachedRigidbody());
    e.bodyB = Ref<Rigidbody2D>(b->attachedRigidbody());
    e.begin = begin;
    e.trigger = trigger;
    b2Body* ba = contact->GetFixtureA()->GetBody();
    b2Body* bb = contact->GetFixtureB()->GetBody();
    const int points = contact->GetManifold()->pointCount;
    // Sensor contacts carry no manifold points, so trigger events take the other branch and keep a
    // zero normal and point. For a solid begin the velocities are taken at the mean contact point
    // and so include spin; the other branch compares the bodies' centres only.
    if (begin && points > 0) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        b2Vec2 p(0, 0);
        for (int i = 0; i < points; ++i) p += wm.points[i];
        p *= 1.f / static_cast<float>(points);
        e.normal = FromB2(wm.normal);
        e.point = FromB2(p);
        e.relativeVelocity =
            FromB2(bb->GetLinearVelocityFromWorldPoint(p) - ba->GetLinearVelocityFromWorldPoint(p));
    } else {
        e.relativeVelocity = FromB2(bb->GetLinearVelocity() - ba->GetLinearVelocity());
    }
}

bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider2D* a = ColliderOf(fa);
    const Collider2D* b = ColliderOf(fb);
    if (!a || !b) return true;
    // Uses the layers cached in the colliders, which must lie in 0 to 31, as one indexes the
    // matrix and the other is a shift count. The matrix is symmetric, so it does not matter which
    // fixture Box2D passes first.
    return (owner.matrix_[a->filterLayer_] >> b->filterLayer_) & 1u;
}

// ---- world ------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), impl_(std::make_unique<Impl>(*this)) {
    world_->SetContactListener(impl_.get());
    world_->SetContactFilter(impl_.get());
    layerNames_.emplace_back(kDefaultLayer);
    // Rows of layers not yet declared are filled too, which is why AddLayer has no need to touch
    // the matrix.
    matrix_.fill(0xFFFFFFFFu);
}

PhysicsWorld::~PhysicsWorld() {
    // The engine removes every scene object first; anything left only loses its pointers here.
    for (Rigidbody2D* rb : impl_->bodies) {
        for (Collider2D* c : rb->attached_) {
            c->fixture_ = c->fixture2_ = nullptr;
            c->body_ = nullptr;
            c->attachedTo_ = nullptr;
        }
        rb->attached_.clear();
        rb->body_ = nullptr;
    }
    for (Collider2D* c : impl_->statics) {
        c->fixture_ = c->fixture2_ = nullptr;
        c->body_ = c->ownStatic_ = nullptr;
    }
    // The world holds plain pointers to `impl_`, so it lets go of them and is destroyed before
    // `impl_` is.
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
    world_.reset();
    impl_.reset();
}

int PhysicsWorld::NameToLayer(std::string_view name) const {
    for (size_t i = 0; i < layerNames_.size(); ++i)
        if (layerNames_[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& PhysicsWorld::LayerToName(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layerNames_.size())) return kNoName;
    return layerNames_[layer];
}

int PhysicsWorld::AddLayer(const std::string& name) {
    if (name.empty()) return -1;
    // Checked before the limit, so a known name still gets its number when all 32 layers are in
    // use.
    if (const int known = NameToLayer(name); known >= 0) return known;
    if (static_cast<int>(layerNames_.size()) >= kMaxLayers) return -1;
    layerNames_.push_back(name);
    return static_cast<int>(layerNames_.size()) - 1;
}

int PhysicsWorld::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (std::string_view n : names)
        if (const int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    // Layer 31 makes the result negative, but the bits survive, since InMask converts back to
    // unsigned before shifting.
    return static_cast<int>(mask);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= kMaxLayers || b >= kMaxLayers) return;
    const uint32_t before = matrix_[a];
    if (ignore) {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    } else {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    }
    // Both rows change together, so comparing row `a` is enough to see a change. Repeating a
    // setting already in force skips the walk over the fixtures.
    if (matrix_[a] != before) RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || b < 0 || a >= kMaxLayers || b >= kMaxLayers) return false;
    return ((matrix_[a] >> b) & 1u) == 0;
}

void PhysicsWorld::RefilterAll() {
    // Refilter makes Box2D re-ask the contact filter for existing contacts and look for new pairs.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

Vec2 PhysicsWorld::gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 g) {
    world_->SetGravity(ToB2(g));
    ++impl_->gravityEpoch;
    // Sleeping bodies would otherwise ignore the new gravity.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

// ---- stepping ---------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    Impl& im = *impl_;
    im.reattach.clear();
    // Parked bodies are not in this list, so `body_` can be used without a null check. A body
    // takes over its fields and pose before its colliders are polled, because their placement is
    // measured in the body's frame.
    for (Rigidbody2D* rb : im.bodies) {
        if (!rb->body_->IsEnabled()) continue;
        rb->ApplyFields();
        rb->SyncFromTransform();
        for (Collider2D* c : rb->attached_)
            if (!c->Poll(im.scratch)) im.reattach.push_back(c);
    }
    for (Collider2D* c : im.statics)
        if (!c->Poll(im.scratch)) im.reattach.push_back(c);
    // Reattaching edits the lists walked above, so it waits until here.
    for (Collider2D* c : im.reattach) c->Reattach();
    im.reattach.clear();
}

void PhysicsWorld::Step(double dt) {
    SyncTransforms();
    world_->Step(static_cast<float>(dt), kVelocityIterations, kPositionIterations);
    // Must follow the world step, since only then has Box2D tested the rebuilt fixtures and
    // reported the touches that go on.
    impl_->SettleResized();
    // Write moving bodies back, parents before children (creation order).
    for (Rigidbody2D* rb : impl_->bodies) {
        const b2Body* b = rb->body_;
        if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        const b2Vec2 p = b->GetPosition();
        const float angle = b->GetAngle();
        // A body at rest leaves its transform untouched, so the transform's version does not
        // change for nothing.
        if (p.x == rb->lastX_ && p.y == rb->lastY_ && angle == rb->lastAngle_) continue;
        Transform& t = rb->transform();
        Pose w = t.worldPose();
        w.position = {p.x, p.y};
        // An unchanged angle leaves the rotation alone, sparing a body that only slides the
        // rounding from radians to degrees.
        if (angle != rb->lastAngle_) w.rotation = angle * internal::kRadToDeg;
        t.SetWorldPose(w);
        // Remembering the version and pose of this write lets the next sync tell it from a move
        // made by code.
        rb->version_ = t.version();
        rb->lastX_ = p.x;
        rb->lastY_ = p.y;
        rb->lastAngle_ = angle;
        // The write moved the colliders below with the body; their shapes are still right.
        for (Collider2D* c : rb->attached_) c->version_ = c->transform().version();
    }
}

// ---- dispatch ---------------------------------------------------------------------------------

namespace {

void SendTo(GameObject& target, const ContactEvent& e, Collider2D& other, const Collision2D& col) {
    const auto& comps = target.components();
    // The count is taken once, so a component added by a callback does not receive the event that
    // caused it; the second bound covers a list that shrinks. Liveness is tested anew for each
    // component, so one switched off by an earlier callback is passed over.
    const size_t n = comps.size();
    // By index: a callback may add components to the object.
    for (size_t i = 0; i < n && i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (e.trigger) {
            if (e.begin)
                c->OnTriggerEnter2D(other);
            else
                c->OnTriggerExit2D(other);
        } else {
            if (e.begin)
                c->OnCollisionEnter2D(col);
            else
                c->OnCollisionExit2D(col);
        }
    }
}

// Called twice per event with the sides swapped and the vectors negated, so that each receiver
// sees the normal pointing away from itself. The contact point is the same for both.
void DeliverSide(const ContactEvent& e, Collider2D& own, Collider2D& other, Rigidbody2D* ownBody,
                 Rigidbody2D* otherBody, Vec2 normal, Vec2 relativeVelocity) {
    Collision2D col;
    col.gameObject = &other.gameObject();
    col.collider = &other;
    col.otherCollider = &own;
    col.rigidbody = otherBody;
    col.normal = normal;
    col.point = e.point;
    col.relativeVelocity = relativeVelocity;
    GameObject& g = own.gameObject();
    SendTo(g, e, other, col);
    // The comparison keeps components from being called twice when collider and body share an
    // object.
    if (ownBody && &ownBody->gameObject() != &g) SendTo(ownBody->gameObject(), e, other, col);
}

}  // namespace

void PhysicsWorld::DispatchContacts() {
    Impl& im = *impl_;
    // A callback that calls this again returns here at once, leaving the list being walked intact.
    // After the swap new events go into `pending`, so recording them cannot reallocate
    // `delivering` under the loop.
    if (im.dispatching || im.pending.empty()) return;
    im.dispatching = true;
    // Events that callbacks cause (an object switched off ends its contacts) go to the next dispatch.
    std::swap(im.pending, im.delivering);
    for (const ContactEvent& e : im.delivering) {
        // A side destroyed since the event was recorded has been freed: drop the event.
        Collider2D* a = e.a.get();
        Collider2D* b = e.b.get();
        if (!a || !b) continue;
        DeliverSide(e, *a, *b, e.bodyA.get(), e.bodyB.get(), e.normal, e.relativeVelocity);
        // Destruction is deferred to the end of the frame, so both sides are still here.
        DeliverSide(e, *b, *a, e.bodyB.get(), e.bodyA.get(), -e.normal, -e.relativeVelocity);
    }
    im.delivering.clear();
    im.dispatching = false;
}

// ---- queries ----------------------------------------------------------------------------------

namespace {

struct CircleQuery {
    const b2BroadPhase* broadPhase = nullptr;
    b2CircleShape circle;
    b2Transform xf;
    int mask = 0;
    Collider2D* best = nullptr;
    std::vector<Collider2D*>* all = nullptr;

    bool QueryCallback(int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
        const b2Fixture* f = proxy->fixture;
        Collider2D* c = ColliderOf(f);
        if (!c || !c->isActiveAndEnabled() || !InMask(mask, c->gameObject().layer())) return true;
        // Proxies arrive in no useful order, so the search goes on to the end and keeps the lowest
        // serial. With serial 4 as the best so far, 9 is skipped before the costlier shape test,
        // while 2 is tested and may replace it. Equality skips further proxies of the same
        // collider.
        if (!all && best && best->serial() <= c->serial()) return true;
        // The broad phase compares only enlarged bounding boxes, so the exact shape decides. The
        // child index picks the one chain segment that this proxy stands for.
        if (!b2TestOverlap(&circle, 0, f->GetShape(), proxy->childIndex, xf, f->GetBody()->GetTransform()))
            return true;
        if (all)
            all->push_back(c);
        else
            best = c;
        return true;
    }
};

void RunCircleQuery(const b2World& world, Vec2 center, float radius, CircleQuery& q) {
    q.broadPhase = &world.GetContactManager().m_broadPhase;
    q.circle.m_p.SetZero();
    q.circle.m_radius = std::max(radius, 0.f);
    // The circle sits at its own origin and the transform carries it to the centre, while the box
    // is in world coordinates: centre (3, 2) with radius 1.5 gives (1.5, 0.5) to (4.5, 3.5).
    q.xf.Set(ToB2(center), 0);
    b2AABB box;
    box.lowerBound = ToB2(center) - b2Vec2(q.circle.m_radius, q.circle.m_radius);
    box.upperBound = ToB2(center) + b2Vec2(q.circle.m_radius, q.circle.m_radius);
    q.broadPhase->Query(&q, box);
}

}  // namespace

Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, int layerMask) const {
    CircleQuery q;
    q.mask = layerMask;
    RunCircleQuery(*world_, center, radius, q);
    return q.best;
}

int PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, int layerMask,
                                   std::vector<Collider2D*>& out) const {
    out.clear();
    CircleQuery q;
    q.mask = layerMask;
    q.all = &out;
    RunCircleQuery(*world_, center, radius, q);
    // A chain or a two-sided edge can be met through several proxies.
    std::sort(out.begin(), out.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->serial() < y->serial(); });
    // Repeats of one collider share its serial and so lie side by side after the sort, as
    // std::unique needs. Ordering by serial and not by address also keeps the result independent
    // of where objects were allocated.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return static_cast<int>(out.size());
}

}  // namespace zs
