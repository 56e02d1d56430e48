/*
 * Owns the objects and subsystems of one running scene, copies object trees and advances
 * everything frame by frame. Creation takes effect at once, while destruction is deferred: Destroy
 * only queues, and FlushDestroyed at the end of Step runs the teardown callbacks and frees the
 * memory. The phases of Step walk one shared live list that SetLive edits, leaving null holes
 * which Step closes after destruction. The engine being stepped is made the current one, so that
 * callbacks reach it through Engine::Current().
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/anim/Tweens.h"
#include "platform/audio/Audio.h"
#include "platform/camera/CameraRig.h"
#include "platform/content/Assets.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"
#include "platform/time/Scheduler.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualButtons.h"

namespace zs {

namespace {
Engine* gCurrent = nullptr;
}

// Precondition: an engine exists, which HasCurrent() tells.
Engine& Engine::Current() {
    assert(gCurrent && "no engine is running");
    return *gCurrent;
}
bool Engine::HasCurrent() { return gCurrent != nullptr; }

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), random_(config_.seed), log_(&trace_), trace_(&clock_) {
    // Engines can nest: the one that was current is remembered here and put back by the
    // destructor. This engine becomes current before its subsystems are built.
    previous_ = gCurrent;
    gCurrent = this;
    scheduler_ = std::make_unique<Scheduler>(*this);
    physics_ = std::make_unique<PhysicsWorld>(*this);
    ui_ = std::make_unique<UIManager>(*this);
    input_ = std::make_unique<VirtualButtons>();
    tweens_ = std::make_unique<Tweens>(*this);
    camera_ = std::make_unique<CameraRig>(*this);
    audio_ = std::make_unique<Audio>(*this);
    prefs_ = std::make_unique<Prefs>(config_.prefsPath, &log_, &trace_);
    assets_ = std::make_unique<Assets>();
}

Engine::~Engine() {
    // Teardown callbacks must see this engine as the current one, even if another was created
    // since.
    gCurrent = this;
    // Tear the scene down with the usual callbacks, children with their roots. Destroy callbacks
    // may create objects; those get their callbacks too, for a few rounds.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        // Only roots are queued, since DestroyNow takes their children along. Destroy does not
        // touch objects_ here, so the loop over it stays valid.
        for (auto& o : objects_)
            if (!o->parent() && !o->destroyed_) Destroy(*o);
        FlushDestroyed();
    }
    // Whatever is left after eight rounds is freed here without callbacks. The objects go while
    // the scheduler, tweens and physics still exist.
    objects_.clear();
    tweens_.reset();
    scheduler_.reset();
    physics_.reset();
    prefs_.reset();
    gCurrent = previous_;
}

void Engine::Register(GameObject& obj) { obj.engine_ = this; }

// The returned reference stays valid as objects_ grows, because the vector holds pointers to
// separately allocated objects.
GameObject& Engine::CreateObject(std::string name) {
    objects_.push_back(std::make_unique<GameObject>(std::move(name)));
    GameObject& g = *objects_.back();
    Register(g);
    g.RefreshActive();
    return g;
}

// Copies depth first, appending each object before its children, and Copy relies on that order. No
// callbacks run here and references still point into the source tree; Copy remaps them and wakes
// the tree afterwards.
GameObject& Engine::CopyTree(const GameObject& src, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(src.name_));
    GameObject& dst = *objects_.back();
    dst.engine_ = this;
    dst.tag_ = src.tag_;
    dst.layer_ = src.layer_;
    dst.activeSelf_ = src.activeSelf_;
    dst.transform_.local_ = src.transform_.local_;
    if (parent) {
        dst.transform_.parent_ = parent;
        parent->children_.push_back(&dst.transform_);
    }
    for (auto& c : src.components_) {
        auto copy = c->Clone();
        copy->gameObject_ = &dst;
        dst.components_.push_back(std::move(copy));
    }
    for (Transform* child : src.transform_.children_) CopyTree(child->gameObject(), &dst.transform_);
    return dst;
}

GameObject& Engine::Instantiate(const GameObject& original) {
    return InstantiateNamed(original, original.name_ + "(Clone)");
}

GameObject& Engine::InstantiateNamed(const GameObject& original, std::string name) {
    return Copy(original, std::move(name), nullptr, false, nullptr, 0);
}

// Shared by the Instantiate overloads. The steps must keep their order: copy, remap references,
// place, then RefreshActive, so that no callback sees a half-built tree.
GameObject& Engine::Copy(const GameObject& original, std::string name, Transform* parent,
                         bool worldPositionStays, const Vec2* position, float rotation) {
    // The copies occupy objects_ from this index to the end, as nothing else is created before
    // RefreshActive.
    const size_t first = objects_.size();
    GameObject& root = CopyTree(original, nullptr);
    root.name_ = std::move(name);

    // Map every object of the source tree to its copy; CopyTree visits both trees in one order.
    std::unordered_map<const Object*, Object*> map;
    std::vector<const GameObject*> stack{&original};
    size_t k = first;
    std::vector<const GameObject*> order;
    // Children are pushed in reverse so that they pop in sibling order. For a root with children A
    // and B, where A has a child A1, this gives root, A, A1, B, the same order in which CopyTree
    // appended the copies.
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        order.push_back(g);
        auto& kids = g->transform_.children_;
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    for (const GameObject* g : order) {
        GameObject& d = *objects_[k++];
        map[g] = &d;
        for (size_t i = 0; i < g->components_.size(); ++i)
            map[g->components_[i].get()] = d.components_[i].get();
    }
    // Gives null for an object outside the copied tree, which tells RemapRefs that it has no
    // counterpart.
    auto remap = [&](const Object* o) -> Object* {
        auto it = map.find(o);
        return it == map.end() ? nullptr : it->second;
    };
    for (size_t i = first; i < objects_.size(); ++i)
        for (auto& c : objects_[i]->components_) c->RemapRefs(remap);

    // Placed before it wakes: Awake and OnEnable see the final pose and hierarchy.
    if (parent) {
        // Linked only now, after both walks over the source, so the parent may even lie inside the
        // original's own tree without the copy being copied again.
        root.transform_.parent_ = parent;
        parent->children_.push_back(&root.transform_);
        if (worldPositionStays) root.transform_.local_ = parent->worldPose().Relative(root.transform_.local_);
    }
    // Applied to the local pose, after any parent has been linked.
    if (position) {
        root.transform_.local_.position = *position;
        root.transform_.local_.rotation = rotation;
    }
    if (parent || position) root.transform_.Touch();
    root.RefreshActive();
    auto& tr = trace_;
    if (tr.enabled()) tr.Emit("object.create", {{"name", root.name_}});
    return root;
}

GameObject& Engine::Instantiate(const GameObject& original, Vec2 position, float rotation) {
    return Copy(original, original.name_ + "(Clone)", nullptr, false, &position, rotation);
}

GameObject& Engine::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return Copy(original, original.name_ + "(Clone)", parent, worldPositionStays, nullptr, 0);
}

// A positive delay hands the object to the scheduler and marks nothing yet. Otherwise the object
// is queued and stays usable, and findable, until FlushDestroyed.
void Engine::Destroy(GameObject& obj, double delay) {
    if (obj.isTemplate()) {
        log_.Error("Destroy called on template '" + obj.name_ + "'");
        return;
    }
    if (delay > 0) {
        scheduler_->DestroyLater(obj, delay);
        return;
    }
    if (obj.destroyed_) return;
    if (obj.destroyPending_) {
        // Marked with an ancestor: queue it on its own too, so that it still goes if it is moved
        // out of that tree before the end of the frame.
        if (std::find(pendingObjects_.begin(), pendingObjects_.end(), &obj) == pendingObjects_.end())
            pendingObjects_.push_back(&obj);
        return;
    }
    MarkPending(obj);
    if (trace_.enabled()) trace_.Emit("object.destroy", {{"name", obj.name_}});
}

// Flags the whole subtree but queues only its root: destroying an object with two children sets
// three flags and adds one entry.
void Engine::MarkPending(GameObject& obj) {
    std::vector<GameObject*> stack{&obj};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroyPending_ = true;
        for (Transform* t : g->transform_.children_) stack.push_back(&t->gameObject());
    }
    pendingObjects_.push_back(&obj);
}

void Engine::Destroy(Component& c) {
    // Queued once: a second entry would reach the component after it has been freed.
    if (!c.inScene() || c.destroyQueued_) return;
    c.destroyQueued_ = true;
    pendingComponents_.push_back(&c);
}

void Engine::QueueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(&c);
}

// Switching off leaves a null in place of the entry, because a phase loop may be walking the list.
// With A, B, C live, dropping B gives A, null, C and C keeps index 2; Step later closes the gap
// and gives C index 1. A component switched on again goes to the end of the list.
void Engine::SetLive(Component& c, bool live) {
    if (live) {
        c.liveIndex_ = static_cast<int>(live_.size());
        live_.push_back(&c);
    } else if (c.liveIndex_ >= 0) {
        live_[c.liveIndex_] = nullptr;
        c.liveIndex_ = -1;
        liveDirty_ = true;
    }
}

// A name with a slash is a path from an active root: "Canvas/Panel/Ok" looks for a root "Canvas"
// and asks its transform for "Panel/Ok". If that root lacks the path, the next root of the same
// name is tried. A plain name matches at any depth, the first in creation order winning.
GameObject* Engine::Find(std::string_view name) const {
    const size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view head = name.substr(0, slash);
        for (auto& o : objects_) {
            if (o->destroyed_ || o->parent() || !o->activeInHierarchy_ || o->name_ != head) continue;
            Transform* t = o->transform_.Find(std::string(name.substr(slash + 1)));
            if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
        }
        return nullptr;
    }
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

// Runs the teardown in passes over the whole tree, so every OnDisable comes before the first
// OnDestroy. The objects are only marked destroyed; FlushDestroyed frees them, so pointers to them
// hold until then.
void Engine::DestroyNow(GameObject& root) {
    // Collect the subtree, parents first.
    std::vector<GameObject*> tree{&root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (Transform* t : tree[i]->transform_.children_) tree.push_back(&t->gameObject());
    // Set on the whole tree before any callback, so that Component::RefreshLive ignores changes
    // the callbacks make to these objects.
    for (GameObject* g : tree) g->dying_ = true;
    // By index: a callback may add components to the object it runs on.
    for (GameObject* g : tree) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->live_) {
                c->live_ = false;
                SetLive(*c, false);
                c->OnDisable();
            }
        }
    }
    // A component that never awoke gets no OnDestroy.
    for (GameObject* g : tree)
        for (size_t i = 0; i < g->components_.size(); ++i)
            if (Component* c = g->components_[i].get(); c->awoken_) c->OnDestroy();
    for (GameObject* g : tree) {
        for (auto& c : g->components_) scheduler_->ForgetOwner(*c);
        g->activeInHierarchy_ = false;
        g->destroyed_ = true;
    }
    // Only the root leaves its parent. Links inside the tree stay, and FlushDestroyed uses them to
    // find children attached late.
    if (Transform* p = root.transform_.parent_) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &root.transform_), sib.end());
        root.transform_.parent_ = nullptr;
    }
}

void Engine::FlushDestroyed() {
    bool any = false;
    // OnDestroy may destroy more; loop until quiet.
    for (;;) {
        while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
            // The list is moved out first, since the callbacks below may queue more components;
            // the outer loop picks those up.
            auto comps = std::move(pendingComponents_);
            pendingComponents_.clear();
            for (Component* c : comps) {
                GameObject& g = *c->gameObject_;
                // Its object went in an earlier pass, and DestroyNow has already run its
                // callbacks.
                if (g.destroyed_) continue;
                if (c->live_) {
                    c->live_ = false;
                    SetLive(*c, false);
                    c->OnDisable();
                }
                if (c->awoken_) c->OnDestroy();
                if (c->live_) {  // re-enabled by its own callbacks: drop it from the live list
                    c->live_ = false;
                    SetLive(*c, false);
                }
                scheduler_->ForgetOwner(*c);
                // The component is freed below, so no pointer to it may remain in the start queue.
                std::erase(startQueue_, c);
                // Looked up only now: the callbacks may have added components to the object.
                auto it = std::find_if(g.components_.begin(), g.components_.end(),
                                       [&](auto& p) { return p.get() == c; });
                if (it == g.components_.end()) continue;
                // Ownership is taken out before the erase, so the component's destructor runs when
                // the object's list no longer holds it.
                auto owned = std::move(*it);
                g.components_.erase(it);
                owned.reset();
            }
            auto objs = std::move(pendingObjects_);
            pendingObjects_.clear();
            for (GameObject* g : objs)
                if (!g->destroyed_) {
                    DestroyNow(*g);
                    any = true;
                }
        }
        if (!any) break;
        // Objects attached under a destroyed one by its callbacks go with it.
        for (auto& o : objects_)
            if (o->destroyed_)
                for (Transform* t : o->transform_.children_)
                    if (!t->gameObject().destroyed_) MarkPending(t->gameObject());
        if (pendingObjects_.empty()) break;
    }
    if (any) {
        // Must precede the freeing below, as the test reads each component and its object.
        std::erase_if(startQueue_, [](Component* c) { return c->gameObject_->destroyed_; });
        // Stable removal keeps creation order for the rest. Children are deleted with their roots
        // only after every pointer to them is gone.
        std::vector<std::unique_ptr<GameObject>> dead;
        auto keep =
            std::stable_partition(objects_.begin(), objects_.end(), [](auto& o) { return !o->destroyed_; });
        for (auto it = keep; it != objects_.end(); ++it) dead.push_back(std::move(*it));
        objects_.erase(keep, objects_.end());
        for (auto& d : dead) {
            // One moved under a surviving object by a callback leaves it.
            if (Transform* p = d->transform_.parent_; p && !p->gameObject().destroyed_)
                std::erase(p->children_, &d->transform_);
            d->transform_.children_.clear();
        }
        dead.clear();
        // Marked with a destroyed ancestor but moved out of its tree in time: they stay.
        for (auto& o : objects_) o->destroyPending_ = false;
    }
}

void Engine::StepSeconds(double s) {
    // Rounds to whole frames: at 60 frames per second, 0.5 s gives 30 frames and 0.01 s (0.6
    // frames) gives 1.
    const long long frames = std::llround(s * config_.framesPerSecond);
    for (long long i = 0; i < frames; ++i) Step();
}

// Runs one frame. Objects and components queued for destruction stay allocated through all the
// phases, because FlushDestroyed comes after them.
void Engine::Step() {
    Engine* outer = gCurrent;
    gCurrent = this;
    const double dt = 1.0 / config_.framesPerSecond;
    clock_.Advance(dt, clock_.frameCount() + 1);
    // 0. services
    if (services_) services_->DeliverDue(clock_.frameCount());
    if (frameHook_) frameHook_(*this);

    // 1. input
    input_->BeginFrame();

    // 2. physics steps
    physicsAccumulator_ += clock_.deltaTime();
    const double fixed = fixedDeltaTime();
    // Runs as many physics steps as the accumulated time covers and carries the rest over. With a
    // delta of 1/60 s and a fixed step of 0.02 s, frame 1 runs none and frames 2 to 6 one each.
    // The small tolerance keeps rounding from delaying a step that is due, as in frame 6.
    while (physicsAccumulator_ + 1e-9 >= fixed) {
        physicsAccumulator_ -= fixed;
        // The count is taken up front, so components that go live during the loop wait for the
        // next pass. Indexing is needed because the list may grow and reallocate; entries switched
        // off meanwhile read as null.
        const size_t n = live_.size();
        for (size_t i = 0; i < n; ++i)
            if (Component* c = live_[i]; c && c->started_) c->FixedUpdate();
        physics_->Step(fixed);
        physics_->DispatchContacts();
    }

    // 3. starts
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        c->startQueued_ = false;
        // It may have been switched off since it was queued; it is then dropped here and queued
        // again by its next enabling.
        if (c->live_ && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
    startQueue_.clear();

    // 4. updates
    {
        // Components started just above are already in the list and get their first Update in this
        // frame.
        const size_t n = live_.size();
        for (size_t i = 0; i < n; ++i)
            if (Component* c = live_[i]; c && c->started_) c->Update();
    }
    tweens_->Update(clock_.deltaTime());

    // 5. routines, delayed calls, delayed destroys
    scheduler_->RunFramePhase();

    // 6. late updates
    {
        // Counted afresh, so an already started component re-enabled during the updates gets its
        // LateUpdate in this frame.
        const size_t n = live_.size();
        for (size_t i = 0; i < n; ++i)
            if (Component* c = live_[i]; c && c->started_) c->LateUpdate();
    }
    camera_->LateUpdate(clock_.deltaTime());
    audio_->Update();

    // 7. render
    if (renderer_) renderer_->Render(*this);

    // 8. end of frame
    scheduler_->RunEndOfFramePhase();

    // 9. destruction
    FlushDestroyed();
    // Done after FlushDestroyed, which makes holes of its own, and outside every loop over the
    // list. The stored indices must be renumbered, or SetLive would clear the wrong entry.
    if (liveDirty_) {
        std::erase(live_, nullptr);
        for (size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = static_cast<int>(i);
        liveDirty_ = false;
    }
    // Hands control back to the engine that was current before, so one engine can be stepped from
    // within another.
    gCurrent = outer ? outer : this;
}

}  // namespace zs
