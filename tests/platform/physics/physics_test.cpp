#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"
#include "support/GameLayers.h"

namespace zs {
namespace {

struct Hit {
    std::string self, kind, other;
    Vec2 normal;
    bool worldLocked = false;
};

/// Logs every contact and trigger callback of its object.
class Recorder : public ComponentT<Recorder> {
  public:
    std::vector<Hit>* log = nullptr;
    void OnCollisionEnter2D(const Collision2D& c) override { Add("enter", *c.collider, c.normal, &c); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("exit", *c.collider, c.normal, &c); }
    void OnTriggerEnter2D(Collider2D& other) override { Add("tenter", other, {}, nullptr); }
    void OnTriggerExit2D(Collider2D& other) override { Add("texit", other, {}, nullptr); }

  private:
    void Add(const char* kind, Collider2D& other, Vec2 n, const Collision2D* c) {
        if (c) {
            // The collision is told from this object's side (its own collider, or one on its body).
            EXPECT_EQ(c->gameObject, &other.gameObject());
            Rigidbody2D* own = c->otherCollider->attachedRigidbody();
            EXPECT_TRUE(&c->otherCollider->gameObject() == &gameObject() ||
                        (own && &own->gameObject() == &gameObject()));
        }
        if (log)
            log->push_back({gameObject().name(), kind, other.gameObject().name(), n,
                            engine().physics().world().IsLocked()});
    }
};

class PhysicsTest : public test::EngineTest {
  protected:
    PhysicsTest() { test::DeclareGameLayers(eng()); }
    PhysicsWorld& phys() { return eng().physics(); }

    /// A long street ground along y = 0 made of many segments.
    GameObject& Ground(float from = -20, float to = 2000, float step = 5) {
        GameObject& g = eng().CreateObject("Ground");
        auto& edge = g.AddComponent<EdgeCollider2D>();
        edge.points.clear();
        for (float x = from; x <= to; x += step) edge.points.push_back({x, 0});
        edge.Refresh();  // fields written after the collider went live apply at once
        return g;
    }
    GameObject& Box(const std::string& name, Vec2 pos, BodyType type = BodyType::Dynamic,
                    Vec2 size = {1, 1}) {
        GameObject& g = eng().CreateObject(name);
        g.transform().SetPosition(pos);
        auto& rb = g.AddComponent<Rigidbody2D>();
        rb.bodyType = type;
        auto& c = g.AddComponent<BoxCollider2D>();
        c.size = size;
        c.Refresh();
        return g;
    }
    GameObject& StaticBox(const std::string& name, Vec2 pos, Vec2 size, bool trigger = false) {
        GameObject& g = eng().CreateObject(name);
        g.transform().SetPosition(pos);
        auto& c = g.AddComponent<BoxCollider2D>();
        c.size = size;
        c.isTrigger = trigger;
        c.Refresh();
        return g;
    }
    Recorder& Record(GameObject& g) {
        auto& r = g.AddComponent<Recorder>();
        r.log = &hits;
        return r;
    }
    int Count(const std::string& self, const std::string& kind, const std::string& other) const {
        int n = 0;
        for (const Hit& h : hits) n += h.self == self && h.kind == kind && h.other == other;
        return n;
    }
    static Rigidbody2D& Body(GameObject& g) { return *g.GetComponent<Rigidbody2D>(); }

    std::vector<Hit> hits;
};

TEST_F(PhysicsTest, FallingBodiesLandOnALongEdgeGroundAndStop) {
    Ground();
    GameObject& near = Box("Near", {3, 5});
    GameObject& far = Box("Far", {1802.5f, 5});  // right above a joint between segments
    Run(3);
    for (GameObject* g : {&near, &far}) {
        EXPECT_NEAR(g->transform().position().y, 0.5f, 0.05f) << g->name();
        EXPECT_NEAR(Body(*g).velocity().Length(), 0.f, 1e-3f) << g->name();
        EXPECT_EQ(g->transform().position(), Body(*g).position());
    }
    EXPECT_NEAR(far.transform().position().x, 1802.5f, 1e-3f);
}

// An edge is solid from above whichever way its points run, and from below only when two-sided.
// A body resting on a one-sided edge touches one chain.
TEST_F(PhysicsTest, EdgesAreSolidFromAboveAndTwoSidedOnesFromBelowToo) {
    struct Case {
        const char* name;
        bool reversed, twoSided;
        bool holdsFromBelow;
    } cases[] = {
        {"left to right", false, false, false},
        {"right to left", true, false, false},
        {"two-sided", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegisterModuleTypes();
        engine_ = std::make_unique<Engine>();
        test::DeclareGameLayers(eng());
        GameObject& ground = Ground(-20, 200, 5);
        auto* edge = ground.GetComponent<EdgeCollider2D>();
        if (c.reversed) std::reverse(edge->points.begin(), edge->points.end());
        edge->twoSided = c.twoSided;
        GameObject& above = Box("Above", {12.5f, 3});  // over the middle of one segment
        GameObject& below = Box("Below", {32.5f, -3});
        Body(below).SetGravityScale(0);
        Body(below).SetVelocity({0, 20});
        Run(1);
        EXPECT_NEAR(above.transform().position().y, 0.5f, 0.05f);
        EXPECT_EQ(below.transform().position().y < -0.4f, c.holdsFromBelow) << below.transform().position().y;
        int contacts = 0;
        for (b2ContactEdge* ce = Body(above).body()->GetContactList(); ce; ce = ce->next) contacts++;
        EXPECT_EQ(contacts, c.twoSided ? 2 : 1);
    }
}

TEST_F(PhysicsTest, ContactsReachBothObjectsAfterTheStepOncePerPair) {
    GameObject& ground = Ground();
    GameObject& box = Box("Box", {0, 0.6f});
    Record(ground);
    Record(box);
    Body(box).SetVelocity({8, 0});  // slides across several segment joints
    Run(1);
    EXPECT_EQ(Count("Box", "enter", "Ground"), 1);
    EXPECT_EQ(Count("Ground", "enter", "Box"), 1);
    EXPECT_EQ(Count("Box", "exit", "Ground"), 0);
    ASSERT_GE(hits.size(), 2u);
    EXPECT_FALSE(hits[0].worldLocked);
    for (const Hit& h : hits) {
        if (h.kind != "enter") continue;
        EXPECT_NEAR(h.normal.y, h.self == "Box" ? -1.f : 1.f, 1e-3f) << h.self;  // from own towards other
    }
    EXPECT_GT(box.transform().position().x, 3.f);

    hits.clear();
    Body(box).SetPosition({0, 10});
    eng().Step();
    EXPECT_EQ(Count("Box", "exit", "Ground"), 1);
    EXPECT_EQ(Count("Ground", "exit", "Box"), 1);
}

/// Reacts to a contact by tearing bodies down and building new ones.
class Wrecker : public ComponentT<Wrecker> {
  public:
    bool deactivateOther = false;
    int spawned = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        if (deactivateOther)
            c.gameObject->SetActive(false);
        else
            Destroy(*c.gameObject);
        gameObject().SetActive(false);
        gameObject().SetActive(true);
        GameObject& g = engine().CreateObject("Spawned");
        g.transform().SetPosition({-100, 100});
        g.AddComponent<Rigidbody2D>();
        g.AddComponent<CircleCollider2D>();
        ++spawned;
    }
};

TEST_F(PhysicsTest, HandlersMayDestroyDeactivateAndCreateBodies) {
    // Destroyed: its end events come after it is freed and are dropped.
    GameObject& wall = StaticBox("Wall", {0, 0}, {10, 1});
    Record(wall);
    auto& w = wall.AddComponent<Wrecker>();
    GameObject& rock = Box("Rock", {0, 1.2f});
    Ref<GameObject> rockRef(rock);
    Run(0.5);
    EXPECT_FALSE(rockRef);
    EXPECT_EQ(w.spawned, 1);
    EXPECT_EQ(Count("Wall", "enter", "Rock"), 1);
    EXPECT_EQ(Count("Wall", "exit", "Rock"), 0);

    // Deactivated: it lives on, so the other side hears the contact end.
    hits.clear();
    GameObject& wall2 = StaticBox("Wall2", {50, 0}, {10, 1});
    Record(wall2);
    wall2.AddComponent<Wrecker>().deactivateOther = true;
    GameObject& pooled = Box("Pooled", {50, 1.2f});
    Record(pooled);
    Run(0.5);
    EXPECT_FALSE(pooled.activeSelf());
    EXPECT_EQ(Count("Wall2", "enter", "Pooled"), 1);
    EXPECT_EQ(Count("Wall2", "exit", "Pooled"), 1);
    EXPECT_EQ(Count("Pooled", "exit", "Wall2"), 0);  // switched off: its components hear nothing
}

TEST_F(PhysicsTest, TriggerEnterAndExit) {
    GameObject& zone = StaticBox("Zone", {0, 0}, {4, 1}, true);
    Record(zone);
    GameObject& ball = Box("Ball", {0, 3}, BodyType::Dynamic, {0.5f, 0.5f});
    Record(ball);
    Run(0.8);
    EXPECT_EQ(Count("Zone", "tenter", "Ball"), 1);
    EXPECT_EQ(Count("Ball", "tenter", "Zone"), 1);
    EXPECT_EQ(Count("Zone", "texit", "Ball"), 0);
    Run(1);
    EXPECT_LT(ball.transform().position().y, -2.f);  // a trigger does not stop it
    EXPECT_EQ(Count("Zone", "texit", "Ball"), 1);
    EXPECT_EQ(Count("Ball", "texit", "Zone"), 1);
    EXPECT_EQ(Count("Ball", "enter", "Zone"), 0);
}

TEST_F(PhysicsTest, LayerMatrixSeparatesContactsAndTriggers) {
    const int zombie = phys().NameToLayer("Zombie");
    const int player = phys().NameToLayer("Player");
    ASSERT_EQ(zombie, 4);
    ASSERT_EQ(player, 7);
    phys().IgnoreLayerCollision(zombie, player);
    EXPECT_TRUE(phys().GetIgnoreLayerCollision(player, zombie));
    EXPECT_FALSE(phys().GetIgnoreLayerCollision(zombie, zombie));

    GameObject& floor = StaticBox("Floor", {0, 0}, {10, 1});
    floor.SetLayer(player);
    GameObject& zone = StaticBox("Zone", {20, 0}, {4, 1}, true);
    zone.SetLayer(player);
    Record(floor);
    Record(zone);
    GameObject& z1 = Box("Z1", {0, 2});
    GameObject& z2 = Box("Z2", {20, 2});
    z1.SetLayer(zombie);
    z2.SetLayer(zombie);
    Run(1.5);
    EXPECT_LT(z1.transform().position().y, -1.f);
    EXPECT_LT(z2.transform().position().y, -1.f);
    EXPECT_TRUE(hits.empty());

    // A layer changed at run time and a matrix change both take effect at the next step.
    GameObject& walker = Box("Walker", {40, 1.05f});
    StaticBox("Floor2", {40, 0}, {10, 1}).SetLayer(player);
    Run(0.5);
    EXPECT_NEAR(walker.transform().position().y, 1.f, 0.05f);
    walker.SetLayer(zombie);
    Run(0.5);
    EXPECT_LT(walker.transform().position().y, 0.f);

    phys().IgnoreLayerCollision(zombie, player, false);
    GameObject& z3 = Box("Z3", {0, 2});
    z3.SetLayer(zombie);
    Run(1);
    EXPECT_NEAR(z3.transform().position().y, 1.f, 0.05f);
}

TEST_F(PhysicsTest, LayersByNameAndAddedLayers) {
    EXPECT_EQ(phys().NameToLayer("Default"), 0);
    EXPECT_EQ(phys().NameToLayer("UI"), 13);
    EXPECT_EQ(phys().LayerToName(12), "BulletWallKill");
    EXPECT_EQ(phys().NameToLayer("Nope"), -1);
    EXPECT_EQ(phys().LayerToName(40), "");
    EXPECT_EQ(phys().GetMask({"Ground", "Zombie", "Nope"}), (1 << 1) | (1 << 4));
    EXPECT_EQ(phys().AddLayer("Extra"), 14);
    EXPECT_EQ(phys().AddLayer("Extra"), 14);
    for (int i = phys().layerCount(); i < PhysicsWorld::kMaxLayers; ++i)
        EXPECT_EQ(phys().AddLayer("L" + std::to_string(i)), i);
    EXPECT_EQ(phys().AddLayer("OneTooMany"), -1);

    // Layers above 15 filter like the others (Box2D's own filter bits stop at 16).
    phys().IgnoreLayerCollision(31, 30);
    GameObject& floor = StaticBox("Floor", {0, 0}, {10, 1});
    floor.SetLayer(30);
    GameObject& b = Box("B", {0, 2});
    b.SetLayer(31);
    Run(1);
    EXPECT_LT(b.transform().position().y, -1.f);
}

TEST_F(PhysicsTest, OverlapCircleFiltersByLayerAndIsExact) {
    const int ground = phys().NameToLayer("Ground");
    const int zombie = phys().NameToLayer("Zombie");
    GameObject& street = Ground();
    street.SetLayer(ground);
    GameObject& first = StaticBox("ZombieA", {1500, 1}, {1, 1});
    GameObject& second = StaticBox("ZombieB", {1500.5f, 1}, {1, 1}, true);  // triggers count too
    first.SetLayer(zombie);
    second.SetLayer(zombie);
    const int zombies = 1 << zombie;

    auto hit = [&](Vec2 c, float r, int mask) -> std::string {
        Collider2D* col = phys().OverlapCircle(c, r, mask);
        return col ? col->gameObject().name() : "none";
    };
    EXPECT_EQ(hit({1500, 1}, 0.2f, zombies), "ZombieA");  // lowest serial
    std::vector<Collider2D*> all;
    ASSERT_EQ(phys().OverlapCircleAll({1500.2f, 1}, 0.2f, zombies, all), 2);
    EXPECT_EQ(&all[0]->gameObject(), &first);
    EXPECT_EQ(&all[1]->gameObject(), &second);
    EXPECT_EQ(hit({1500, 0.1f}, 0.2f, 1 << ground), "Ground");  // far along the chain
    EXPECT_EQ(hit({1500, 0.1f}, 0.2f, zombies), "none");
    EXPECT_EQ(hit({1500, 1}, 0.2f, 0), "none");
    // Inside the box's bounds but clear of its corner: no hit.
    EXPECT_EQ(hit({1499.3f, 1.7f}, 0.25f, zombies), "none");
    EXPECT_EQ(hit({1499.4f, 1.6f}, 0.2f, zombies), "ZombieA");

    first.SetActive(false);
    EXPECT_EQ(hit({1500, 1}, 0.2f, zombies), "ZombieB");
    second.GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(hit({1500, 1}, 0.2f, zombies), "none");
}

TEST_F(PhysicsTest, TimeScaleZeroFreezesPhysics) {
    GameObject& b = Box("B", {0, 10});
    Run(0.25);
    const Vec2 at = b.transform().position();
    const Vec2 v = Body(b).velocity();
    eng().time().SetTimeScale(0);
    Run(1);
    EXPECT_EQ(b.transform().position(), at);
    EXPECT_EQ(Body(b).velocity(), v);
    eng().time().SetTimeScale(1);
    Run(0.25);
    EXPECT_LT(b.transform().position().y, at.y);
}

TEST_F(PhysicsTest, KinematicBodyMovesByVelocityOnly) {
    GameObject& k = Box("Car", {0, 5}, BodyType::Kinematic);
    Body(k).SetVelocity({2, 0});
    Run(1);
    EXPECT_NEAR(k.transform().position().x, 2.f, 1e-3f);
    EXPECT_FLOAT_EQ(k.transform().position().y, 5.f);

    // Switching to dynamic at run time brings gravity in.
    Body(k).SetKinematic(false);
    Run(0.5);
    EXPECT_LT(k.transform().position().y, 4.f);
}

TEST_F(PhysicsTest, ImpulseChangesVelocityAtOnceForceOverOneStep) {
    phys().SetGravity({0, 0});
    GameObject& a = Box("A", {0, 0});
    GameObject& b = Box("B", {10, 0});
    Body(a).SetMass(2);
    Body(b).SetMass(2);
    Body(a).AddForce({10, 0}, ForceMode::Impulse);
    EXPECT_FLOAT_EQ(Body(a).velocity().x, 5.f);
    Body(b).AddForce({10, 0});
    EXPECT_FLOAT_EQ(Body(b).velocity().x, 0.f);
    eng().Step();
    EXPECT_NEAR(Body(b).velocity().x, 10.f / 2.f / 120.f, 1e-6f);
    eng().StepFrames(10);  // forces last one step
    EXPECT_NEAR(Body(b).velocity().x, 10.f / 2.f / 120.f, 1e-6f);
    EXPECT_FLOAT_EQ(Body(a).velocity().x, 5.f);

    Body(a).AddTorque(1, ForceMode::Impulse);
    EXPECT_GT(Body(a).angularVelocity(), 0.f);
}

TEST_F(PhysicsTest, DeactivatingAnObjectRemovesItsCollisions) {
    GameObject& platform = StaticBox("Platform", {0, 0}, {10, 1});
    GameObject& box = Box("Box", {0, 1.1f});
    Record(box);
    Run(0.5);
    EXPECT_EQ(Count("Box", "enter", "Platform"), 1);
    platform.SetActive(false);
    Run(0.5);
    EXPECT_EQ(Count("Box", "exit", "Platform"), 1);
    EXPECT_LT(box.transform().position().y, 0.f);

    // Switched off, a body neither moves nor collides; switched on, it starts where its transform is.
    box.SetActive(false);
    box.transform().SetPosition({0, 1.5f});
    Run(0.5);
    EXPECT_EQ(box.transform().position(), (Vec2{0, 1.5f}));
    platform.SetActive(true);
    box.SetActive(true);
    Body(box).SetVelocity({});
    Run(1);
    EXPECT_NEAR(box.transform().position().y, 1.f, 0.05f);
    EXPECT_EQ(Count("Box", "enter", "Platform"), 2);
}

// A body switched off with its object is parked: the world holds no body for it (pools park most
// of their copies), and it comes back as it was: same pose to the bit, velocity, sleep state.
TEST_F(PhysicsTest, ParkedBodiesLeaveTheWorldAndComeBackAsTheyWere) {
    Ground();
    GameObject& flying = Box("Flying", {0, 5});
    Body(flying).SetGravityScale(0);
    Body(flying).SetVelocity({3, 1});
    Body(flying).SetRotation(10);
    Body(flying).SetAngularVelocity(45);
    GameObject& resting = Box("Resting", {20, 0.5f});
    Run(2);  // `resting` falls asleep
    ASSERT_FALSE(Body(resting).IsAwake());
    const int inWorld = phys().world().GetBodyCount();
    const Vec2 where = Body(flying).position();
    const float angle = Body(flying).body()->GetAngle();
    const float spin = Body(flying).angularVelocity();

    flying.SetActive(false);
    resting.SetActive(false);
    EXPECT_EQ(phys().world().GetBodyCount(), inWorld - 2);
    EXPECT_EQ(Body(flying).body(), nullptr);
    EXPECT_EQ(Body(flying).velocity(), (Vec2{3, 1}));
    Run(1);
    EXPECT_EQ(Body(flying).position(), where);  // nothing moves while parked

    flying.SetActive(true);
    resting.SetActive(true);
    ASSERT_NE(Body(flying).body(), nullptr);
    EXPECT_EQ(Body(flying).body()->GetPosition().x, where.x);
    EXPECT_EQ(Body(flying).body()->GetPosition().y, where.y);
    EXPECT_EQ(Body(flying).body()->GetAngle(), angle);
    EXPECT_EQ(Body(flying).velocity(), (Vec2{3, 1}));
    EXPECT_EQ(Body(flying).angularVelocity(), spin);
    EXPECT_TRUE(Body(flying).IsAwake());
    EXPECT_FALSE(Body(resting).IsAwake());
    EXPECT_FLOAT_EQ(Body(flying).body()->GetMass(), 1.f);

    // Written while parked: an impulse and a move apply when it is back; the move wakes it.
    resting.SetActive(false);
    Body(resting).AddForce({0, 2}, ForceMode::Impulse);
    EXPECT_EQ(Body(resting).velocity(), (Vec2{0, 2}));
    resting.SetActive(true);
    EXPECT_TRUE(Body(resting).IsAwake());
    EXPECT_EQ(Body(resting).velocity(), (Vec2{0, 2}));
    resting.SetActive(false);
    resting.transform().SetPosition({30, 3});
    resting.SetActive(true);
    EXPECT_EQ(Body(resting).position(), (Vec2{30, 3}));
    Run(1.5);
    EXPECT_NEAR(resting.transform().position().y, 0.5f, 0.05f);

    // A Rigidbody2D switched off on an active object keeps a disabled body with its colliders.
    Body(flying).SetEnabled(false);
    ASSERT_NE(Body(flying).body(), nullptr);
    EXPECT_FALSE(Body(flying).body()->IsEnabled());
    EXPECT_NE(Body(flying).body()->GetFixtureList(), nullptr);
}

TEST_F(PhysicsTest, SetPositionAndMovedTransformsTeleport) {
    GameObject& b = Box("B", {0, 0});
    Body(b).SetPosition({100, 50});
    EXPECT_EQ(Body(b).position(), (Vec2{100, 50}));
    EXPECT_EQ(b.transform().position(), (Vec2{100, 50}));
    EXPECT_NE(phys().OverlapCircle({100, 50}, 0.1f, ~0), nullptr);

    b.transform().SetPosition({-30, 7});
    eng().Step();
    EXPECT_NEAR(Body(b).position().x, -30.f, 1e-4f);
    EXPECT_NEAR(Body(b).position().y, 7.f, 0.01f);

    // A static collider follows its transform too.
    GameObject& wall = StaticBox("Wall", {0, 0}, {1, 1});
    wall.transform().SetPosition({5, 5});
    eng().Step();
    EXPECT_NE(phys().OverlapCircle({5, 5}, 0.1f, ~0), nullptr);
    EXPECT_EQ(phys().OverlapCircle({0, 0}, 0.1f, ~0), nullptr);
}

TEST_F(PhysicsTest, MassIsExactWhateverTheColliders) {
    GameObject& g = Box("Heavy", {0, 0}, BodyType::Dynamic, {2, 2});  // density 1: Box2D would say 4
    Rigidbody2D& rb = Body(g);
    EXPECT_FLOAT_EQ(rb.body()->GetMass(), 1.f);
    rb.SetMass(3);
    EXPECT_FLOAT_EQ(rb.body()->GetMass(), 3.f);
    GameObject& arm = g.CreateChild("Arm");
    arm.transform().SetLocalPosition({2, 0});
    auto& circle = arm.AddComponent<CircleCollider2D>();
    circle.density = 5;
    circle.Refresh();
    EXPECT_FLOAT_EQ(rb.body()->GetMass(), 3.f);
    EXPECT_GT(rb.body()->GetLocalCenter().x, 0.5f);  // densities still place the centre
    g.GetComponent<BoxCollider2D>()->density = 9;
    rb.mass = 7;  // plain assignment applies at the next step
    eng().Step();
    EXPECT_FLOAT_EQ(rb.body()->GetMass(), 7.f);
    rb.SetKinematic(true);
    rb.SetKinematic(false);
    EXPECT_FLOAT_EQ(rb.body()->GetMass(), 7.f);
}

TEST_F(PhysicsTest, CollidersAttachToTheNearestBodyAndFollowTheirPose) {
    // A collider added before its body joins it; a child collider sits where its object is.
    GameObject& car = eng().CreateObject("Car");
    car.AddComponent<BoxCollider2D>();
    car.transform().SetPosition({10, 10});
    car.transform().SetRotation(90);
    car.transform().SetLocalScale({2, 2});
    GameObject& wheel = car.CreateChild("Wheel");
    wheel.transform().SetLocalPosition({1, 0});
    auto& circle = wheel.AddComponent<CircleCollider2D>();
    circle.radius = 0.25f;
    auto& rb = car.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    EXPECT_EQ(car.GetComponent<BoxCollider2D>()->attachedRigidbody(), &rb);
    EXPECT_EQ(circle.attachedRigidbody(), &rb);
    // Rotated 90 degrees and scaled twice: the wheel is 2 above the car, with radius 0.5.
    EXPECT_NEAR(circle.worldCenter().x, 10.f, 1e-4f);
    EXPECT_NEAR(circle.worldCenter().y, 12.f, 1e-4f);
    EXPECT_EQ(phys().OverlapCircle({10, 12.45f}, 0.01f, ~0), &circle);
    EXPECT_EQ(phys().OverlapCircle({10.9f, 10.9f}, 0.05f, ~0), car.GetComponent<BoxCollider2D>());  // 2x2 box

    // Moved within its body, the child's shape moves at the next step.
    wheel.transform().SetLocalPosition({-1, 0});
    eng().Step();
    EXPECT_NEAR(circle.worldCenter().y, 8.f, 1e-3f);

    // Without the body the colliders fall back to static bodies of their own.
    eng().Destroy(rb);
    eng().Step();
    EXPECT_EQ(circle.attachedRigidbody(), nullptr);
    EXPECT_NE(phys().OverlapCircle({10, 8}, 0.1f, ~0), nullptr);

    // Templates never make bodies; their copies do.
    auto tpl = std::make_unique<GameObject>("Crate");
    tpl->AddComponent<Rigidbody2D>();
    tpl->AddComponent<BoxCollider2D>();
    GameObject& copy = eng().Instantiate(*tpl, Vec2{0, 3});
    EXPECT_EQ(tpl->GetComponent<Rigidbody2D>()->body(), nullptr);
    EXPECT_EQ(tpl->GetComponent<BoxCollider2D>()->fixture(), nullptr);
    EXPECT_NE(copy.GetComponent<Rigidbody2D>()->body(), nullptr);
}

TEST_F(PhysicsTest, ReparentedCollidersMoveToTheirNewBody) {
    GameObject& car = Box("Car", {0, 0});
    Body(car).SetGravityScale(0);
    GameObject& door = eng().CreateObject("Door");
    auto& c = door.AddComponent<BoxCollider2D>();
    c.offset = {1, 0};
    c.Refresh();
    EXPECT_EQ(c.attachedRigidbody(), nullptr);
    door.transform().SetParent(&car.transform(), false);
    door.transform().SetLocalPosition({2, 0});
    car.transform().SetLocalScale({-1, 1});  // mirrored: offsets flip
    eng().Step();
    EXPECT_EQ(c.attachedRigidbody(), &Body(car));
    EXPECT_NEAR(c.worldCenter().x, -3.f, 1e-4f);
    door.transform().SetParent(nullptr);
    eng().Step();
    EXPECT_EQ(c.attachedRigidbody(), nullptr);
    EXPECT_NEAR(c.worldCenter().x, -3.f, 1e-4f);
}

TEST_F(PhysicsTest, ChildColliderEventsAlsoReachTheBodyObject) {
    GameObject& hero = Box("Hero", {0, 3});
    Record(hero);
    GameObject& feet = hero.CreateChild("Feet");
    feet.transform().SetLocalPosition({0, -0.6f});
    auto& sensor = feet.AddComponent<CircleCollider2D>();
    sensor.radius = 0.2f;
    sensor.isTrigger = true;
    sensor.Refresh();
    Record(feet);
    GameObject& pad = StaticBox("Pad", {0, 0}, {4, 1});
    Record(pad);
    Run(1.5);
    EXPECT_EQ(Count("Feet", "tenter", "Pad"), 1);
    EXPECT_EQ(Count("Hero", "tenter", "Pad"), 1);  // through its body
    EXPECT_EQ(Count("Pad", "tenter", "Feet"), 1);
    EXPECT_EQ(Count("Hero", "enter", "Pad"), 1);
    EXPECT_EQ(Count("Feet", "enter", "Pad"), 0);  // the body's own box is not the feet's business
}

TEST_F(PhysicsTest, AuthoredFieldsWrittenAtRunTimeApplyAtTheNextStep) {
    GameObject& floor = StaticBox("Floor", {0, 0}, {10, 1});
    GameObject& box = Box("Box", {0, 1.1f});
    Record(box);
    Run(0.5);
    ASSERT_EQ(Count("Box", "enter", "Floor"), 1);

    // Mirroring a symmetric shape changes nothing: no contact ends or begins.
    box.transform().SetLocalScale({-1, 1});
    Run(0.25);
    EXPECT_EQ(Count("Box", "exit", "Floor"), 0);
    EXPECT_EQ(Count("Box", "enter", "Floor"), 1);

    // A bigger box is found where the old one was not.
    EXPECT_EQ(phys().OverlapCircle({1.5f, 1}, 0.1f, ~0), nullptr);
    box.GetComponent<BoxCollider2D>()->size = {4, 1};
    eng().Step();
    EXPECT_EQ(phys().OverlapCircle({1.5f, 1}, 0.1f, ~0), box.GetComponent<BoxCollider2D>());

    // A floor turned into a trigger lets the box through, as a trigger.
    hits.clear();
    floor.GetComponent<BoxCollider2D>()->isTrigger = true;
    Run(0.5);
    EXPECT_EQ(Count("Box", "exit", "Floor"), 1);
    EXPECT_EQ(Count("Box", "tenter", "Floor"), 1);
    EXPECT_LT(box.transform().position().y, 0.5f);

    Body(box).gravityScale = 0;
    Body(box).SetVelocity({});
    eng().Step();
    const float y = box.transform().position().y;
    Run(0.5);
    EXPECT_FLOAT_EQ(box.transform().position().y, y);
}

TEST_F(PhysicsTest, AResizedColliderKeepsItsContactsAndEndsThoseItNoLongerTouches) {
    StaticBox("Floor", {0, 0}, {10, 1});
    StaticBox("Sensor", {0, 1.5f}, {4, 4}, true);
    GameObject& box = Box("Box", {0, 1.1f});
    Record(box);
    Run(0.5);
    ASSERT_EQ(Count("Box", "enter", "Floor"), 1);
    ASSERT_EQ(Count("Box", "tenter", "Sensor"), 1);

    // A grow animation: the scale changes every frame for 0.4 s while the box stands on the floor.
    hits.clear();
    for (int i = 1; i <= 48; ++i) {
        const float k = 1 + 0.5f * static_cast<float>(i) / 48;
        box.transform().SetLocalScale({k, k});
        eng().Step();
    }
    Run(0.25);
    EXPECT_TRUE(hits.empty()) << hits.size() << " events, first " << hits.front().kind << " "
                              << hits.front().other;
    EXPECT_NEAR(box.transform().position().y, 0.5f + 0.75f, 0.05f) << "the bigger box stands on the floor";

    // Resized through Refresh as well.
    auto& shape = *box.GetComponent<BoxCollider2D>();
    shape.size = {1.2f, 1};
    shape.Refresh();
    Run(0.1);
    EXPECT_TRUE(hits.empty());

    // Shrunk clear of the floor: the contact ends after the step, and the fall lands anew.
    shape.size = {1.2f, 0.2f};
    eng().Step();
    EXPECT_EQ(Count("Box", "exit", "Floor"), 1);
    EXPECT_EQ(Count("Box", "texit", "Sensor"), 0) << "still inside the sensor";
    Run(0.5);
    EXPECT_EQ(Count("Box", "enter", "Floor"), 1);

    // Moved out of the sensor by a change of shape alone: the trigger exits.
    hits.clear();
    shape.offset = {10, 0};
    eng().Step();
    EXPECT_EQ(Count("Box", "texit", "Sensor"), 1);
    EXPECT_EQ(Count("Box", "tenter", "Sensor"), 0);
}

TEST_F(PhysicsTest, SameSceneSameResult) {
    auto run = [] {
        Engine e;
        GameObject& g = e.CreateObject("Ground");
        auto& edge = g.AddComponent<EdgeCollider2D>();
        edge.points = {{-50, 0}, {0, -1}, {50, 2}};
        std::vector<Vec2> out;
        for (int i = 0; i < 20; ++i) {
            GameObject& b = e.CreateObject("B");
            b.transform().SetPosition({static_cast<float>(i % 5) * 0.7f, 2.f + static_cast<float>(i)});
            b.transform().SetRotation(static_cast<float>(i) * 13.f);
            b.AddComponent<Rigidbody2D>();
            if (i % 2)
                b.AddComponent<CircleCollider2D>();
            else
                b.AddComponent<BoxCollider2D>();
        }
        e.StepSeconds(3);
        for (auto* rb : e.FindObjectsOfType<Rigidbody2D>()) out.push_back(rb->position());
        return out;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace zs
