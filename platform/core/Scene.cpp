/*
 * Owns the objects of a scene and drives their life: creation, copying, lookup, the callbacks of
 * each frame and destruction. Destroy only marks and queues; FlushDestroyed later runs the
 * callbacks and frees the memory, so an object stays usable until that flush. The phase lists hold
 * raw component pointers, and a component that goes off leaves a null slot which EndFrame squeezes
 * out, so callbacks can switch components off while a phase is running. Scenes nest through
 * gCurrent, and each puts back its predecessor when it is destroyed.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unordered_map>

namespace zs {

namespace {
// One pointer for the whole process, not one per thread.
Scene* gCurrent = nullptr;
int gNextServiceId = 0;
constexpr double kEps = 1e-9;
}  // namespace

// Ids count up from 0 across all scenes; ending a scene gives none back.
int internal::NextServiceId() { return gNextServiceId++; }

Scene& Scene::Current() {
    // Code that may run with no scene has to ask HasCurrent first, as Binding::Invoke does.
    assert(gCurrent && "no scene is running");
    return *gCurrent;
}
bool Scene::HasCurrent() { return gCurrent != nullptr; }

// trace_ and clock_ each take the other's address, so the one built first receives a pointer to a
// member not yet constructed and may only store it.
Scene::Scene(uint64_t seed)
    : trace_(&clock_), clock_(&trace_), random_(seed), log_(&trace_), scheduler_(clock_, log_) {
    // Nested scenes must be destroyed in reverse order of creation, because the destructor puts
    // previous_ back whatever is current by then.
    previous_ = gCurrent;
    gCurrent = this;
}

Scene::~Scene() {
    TearDown();
    gCurrent = previous_;
}

void Scene::TearDown() {
    // Lets an explicit TearDown be followed by the destructor without running the callbacks twice.
    if (tornDown_) return;
    tornDown_ = true;
    // Callbacks that ask for Scene::Current() during the teardown must get this scene, even if
    // another was current.
    gCurrent = this;
    // Tear the scene down with the usual callbacks, children with their roots. Destroy callbacks
    // may create objects; those get their callbacks too, for a few rounds.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        // Destroy only marks and queues here, so objects_ does not change under the loop.
        for (auto& o : objects_)
            if (!o->parent() && !o->destroyed_) Destroy(*o);
        FlushDestroyed();
    }
    // Objects still left after the eighth round are freed here without their destroy callbacks.
    objects_.clear();
}

Scene* Scene::MakeCurrent() {
    Scene* outer = gCurrent;
    gCurrent = this;
    return outer;
}

// A null `outer` means that no scene was current before; this one then stays current.
void Scene::RestoreCurrent(Scene* outer) { gCurrent = outer ? outer : this; }

GameObject& Scene::CreateObject(std::string name) {
    objects_.push_back(std::make_unique<GameObject>(std::move(name)));
    GameObject& g = *objects_.back();
    g.scene_ = this;
    g.RefreshActive();
    return g;
}

GameObject& Scene::CopyTree(const GameObject& src, Transform* parent) {
    // The object is appended before its children, so a tree A(B(C), D) lands in objects_ as A, B,
    // C, D. Copy depends on that order to pair sources with copies, and it also remaps the
    // references afterwards.
    objects_.push_back(std::make_unique<GameObject>(src.name_));
    // Refers to the heap object and not to the vector slot, so it survives the growth of objects_
    // in the recursive calls.
    GameObject& dst = *objects_.back();
    dst.scene_ = this;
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

GameObject& Scene::Instantiate(const GameObject& original) {
    return InstantiateNamed(original, original.name_ + "(Clone)");
}

GameObject& Scene::InstantiateNamed(const GameObject& original, std::string name) {
    return Copy(original, std::move(name), nullptr, false, nullptr, 0);
}

// The order of steps matters: clone the tree, redirect its references, place it, then activate it.
// A null `parent` makes a root, and a null `position` keeps the original's local pose and ignores
// `rotation`.
GameObject& Scene::Copy(const GameObject& original, std::string name, Transform* parent,
                        bool worldPositionStays, const Vec2* position, float rotation) {
    original.EnsureBuilt();
    // The copies fill objects_ from here to the end: with 10 objects present and a source tree of
    // 3, they take indexes 10 to 12.
    const size_t first = objects_.size();
    GameObject& root = CopyTree(original, nullptr);
    root.name_ = std::move(name);

    // Map every object of the source tree to its copy; CopyTree visits both trees in one order.
    std::unordered_map<const Object*, Object*> map;
    std::vector<const GameObject*> stack{&original};
    size_t k = first;
    std::vector<const GameObject*> order;
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        order.push_back(g);
        auto& kids = g->transform_.children_;
        // Pushed in reverse so that the first child is popped first. For A(B(C), D) this gives A,
        // B, C, D, matching CopyTree's recursion; any other order would pair objects wrongly.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    for (const GameObject* g : order) {
        GameObject& d = *objects_[k++];
        // Objects and components share one map because a reference may target either. Components
        // pair up by index, as CopyTree clones them in order.
        map[g] = &d;
        for (size_t i = 0; i < g->components_.size(); ++i)
            map[g->components_[i].get()] = d.components_[i].get();
    }
    auto remap = [&](const Object* o) -> Object* {
        auto it = map.find(o);
        return it == map.end() ? nullptr : it->second;
    };
    // Runs only once the map is complete, so a reference from the first object to the last one
    // already finds its copy.
    for (size_t i = first; i < objects_.size(); ++i)
        for (auto& c : objects_[i]->components_) c->RemapRefs(remap);

    // Placed before it wakes: Awake and OnEnable see the final pose and hierarchy.
    if (parent) {
        root.transform_.parent_ = parent;
        parent->children_.push_back(&root.transform_);
        // Here the original's local pose is read as a world pose and converted to the parent's
        // space. With an unrotated, unscaled parent at x = 10, a pose at x = 12 becomes a local x
        // of 2.
        if (worldPositionStays) root.transform_.local_ = parent->worldPose().Relative(root.transform_.local_);
    }
    if (position) {
        // Written as a local pose, which equals the world pose here because the caller that passes
        // a position passes no parent.
        root.transform_.local_.position = *position;
        root.transform_.local_.rotation = rotation;
    }
    if (parent || position) root.transform_.Touch();
    root.RefreshActive();
    auto& tr = trace_;
    if (tr.enabled()) tr.Emit("object.create", {{"name", root.name_}});
    return root;
}

GameObject& Scene::Instantiate(const GameObject& original, Vec2 position, float rotation) {
    return Copy(original, original.name_ + "(Clone)", nullptr, false, &position, rotation);
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return Copy(original, original.name_ + "(Clone)", parent, worldPositionStays, nullptr, 0);
}

void Scene::Destroy(GameObject& obj, double delay) {
    if (obj.isTemplate()) {
        log_.Error("Destroy called on template '" + obj.name_ + "'");
        return;
    }
    if (delay > 0) {
        // The object is not marked yet, and a Ref is kept because it may be gone by then. At time
        // 5 a delay of 2 falls due at 7; a zero or negative delay marks the object at once.
        laterDestroys_.push_back({Ref<GameObject>(obj), clock_.time() + delay});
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

void Scene::MarkPending(GameObject& obj) {
    // The whole subtree gets the flag but only its top object is queued, since DestroyNow gathers
    // the subtree afresh at the flush.
    std::vector<GameObject*> stack{&obj};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroyPending_ = true;
        for (Transform* t : g->transform_.children_) stack.push_back(&t->gameObject());
    }
    pendingObjects_.push_back(&obj);
}

void Scene::Destroy(Component& c) {
    // Queued once: a second entry would reach the component after it has been freed.
    if (!c.inScene() || c.destroyQueued_) return;
    c.destroyQueued_ = true;
    pendingComponents_.push_back(&c);
}

void Scene::QueueStart(Component& c) {
    // The flag is cleared when RunStarts reaches the entry, so a component that was off at that
    // moment can be queued again later.
    if (c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(&c);
}

void Scene::SetLive(Component& c, bool live) {
    // Bit p of the mask stands for phase p: a mask of 5, binary 101, enters the component for
    // fixed and late updates. Calls must alternate between on and off, because going live twice
    // would overwrite the index of the first entry.
    const unsigned phases = live ? c.Phases() : 0u;
    for (int p = 0; p < internal::kPhaseCount; ++p) {
        std::vector<Component*>& list = phases_[p];
        int& index = c.phaseIndex_[p];
        if (live) {
            if (!(phases & (1u << p))) continue;
            index = static_cast<int>(list.size());
            list.push_back(&c);
        } else if (index >= 0) {
            // Set to null and not erased: erasing would shift later entries under a running phase
            // and make their stored indexes wrong.
            list[static_cast<size_t>(index)] = nullptr;
            index = -1;
            liveDirty_ = true;
        }
    }
}

GameObject* Scene::Find(std::string_view name) const {
    // "Ship/Gun/Muzzle" splits at the first slash into the root name "Ship" and the path
    // "Gun/Muzzle". Roots may share a name, so if the path fails under one the next is tried.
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
    // A plain name matches at any depth, and the earliest object in objects_ wins. Objects waiting
    // to be destroyed are still found until the flush.
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

// Works in passes over the whole tree, so the components live at the start get OnDisable before
// the first OnDestroy runs. Nothing is freed here, and callbacks can still reach the rest of the
// tree.
void Scene::DestroyNow(GameObject& root) {
    // Collect the subtree, parents first.
    std::vector<GameObject*> tree{&root};
    // The list grows while it is read, hence the index: push_back may move the storage.
    for (size_t i = 0; i < tree.size(); ++i)
        for (Transform* t : tree[i]->transform_.children_) tree.push_back(&t->gameObject());
    for (GameObject* g : tree) g->dying_ = true;
    // By index: a callback may add components to the object it runs on.
    for (GameObject* g : tree) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->live_) {
                // Cleared before the callback, so OnDisable already finds the component off and
                // out of the phase lists.
                c->live_ = false;
                SetLive(*c, false);
                c->OnDisable();
            }
        }
    }
    for (GameObject* g : tree)
        for (size_t i = 0; i < g->components_.size(); ++i)
            if (Component* c = g->components_[i].get(); c->awoken_) c->OnDestroy();
    for (GameObject* g : tree) {
        // Comes after the callbacks, so that whatever they scheduled for the component is
        // forgotten too.
        for (auto& c : g->components_) scheduler_.ForgetOwner(*c);
        g->activeInHierarchy_ = false;
        g->destroyed_ = true;
    }
    // The root leaves its parent last, so the callbacks above still see it in its old place.
    if (Transform* p = root.transform_.parent_) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &root.transform_), sib.end());
        root.transform_.parent_ = nullptr;
        root.transform_.Touch();
    }
}

void Scene::FlushDestroyed() {
    bool any = false;
    // OnDestroy may destroy more; loop until quiet.
    for (;;) {
        while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
            // Taken as a batch: a callback that destroys another component adds to the emptied
            // queue, and the next turn of the while loop picks it up.
            auto comps = std::move(pendingComponents_);
            pendingComponents_.clear();
            for (Component* c : comps) {
                GameObject& g = *c->gameObject_;
                // The object went earlier in this flush and DestroyNow has dealt with its
                // components. Its memory is still there, since objects are freed only at the end.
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
                scheduler_.ForgetOwner(*c);
                std::erase(startQueue_, c);
                // Looked up only now: the callbacks may have added components to the object.
                auto it = std::find_if(g.components_.begin(), g.components_.end(),
                                       [&](auto& p) { return p.get() == c; });
                if (it == g.components_.end()) continue;
                // Taken out of the list before it is deleted, so its destructor does not run while
                // the object still lists it.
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
        // Has to happen before the objects are freed, because the test reads each component's
        // owner.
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
        // Freed only after the links of all dead objects are cut, so the order of deletion does
        // not matter.
        dead.clear();
        // Marked with a destroyed ancestor but moved out of its tree in time: they stay.
        for (auto& o : objects_) o->destroyPending_ = false;
    }
}

template <class Call>
void Scene::RunPhase(int phase, Call call) {
    // Components that become live during the phase start with the next one: only the entries
    // present when it began run.
    const std::vector<Component*>& list = phases_[phase];
    // The count is fixed but entries are read through the vector, since a callback may push to it
    // and move its storage. With 3 entries, a fourth enabled by the first waits for the next run,
    // and one switched off meanwhile is a null that is skipped.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = list[i]; c && c->started_) call(*c);
}

void Scene::RunFixedUpdates() {
    // The numbers 0, 1 and 2 passed to RunPhase must match the bits that Phases() returns and
    // SetLive tests.
    RunPhase(0, [](Component& c) { c.FixedUpdate(); });
}

void Scene::RunStarts() {
    // The size is read again on each turn, so components queued by another's Start are started in
    // the same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        c->startQueued_ = false;
        if (c->live_ && !c->started_) {
            // Set before the call, so a queue entry made from inside Start does not start the
            // component again.
            c->started_ = true;
            c->Start();
        }
    }
    startQueue_.clear();
}

void Scene::RunUpdates() {
    RunPhase(1, [](Component& c) { c.Update(); });
}

void Scene::RunDelayedDestroys() {
    const double now = clock_.time();
    for (size_t i = 0; i < laterDestroys_.size(); ++i) {
        // The slack absorbs rounding: a delay of 0.2 asked for at 0.1 falls due at
        // 0.30000000000000004, and a clock reading of 0.3 still counts as reached.
        if (laterDestroys_[i].due <= now + kEps) {
            if (GameObject* g = laterDestroys_[i].obj.get()) Destroy(*g);
            // Emptying the Ref marks the entry as done, so the erase after the loop removes it.
            laterDestroys_[i].obj.reset();
        }
    }
    std::erase_if(laterDestroys_, [](const LaterDestroy& d) { return !d.obj; });
}

void Scene::RunLateUpdates() {
    RunPhase(2, [](Component& c) { c.LateUpdate(); });
}

void Scene::EndFrame() {
    // Comes before the compaction because the flush itself leaves null slots in the phase lists.
    FlushDestroyed();
    if (liveDirty_) {
        for (int p = 0; p < internal::kPhaseCount; ++p) {
            std::vector<Component*>& list = phases_[p];
            std::erase(list, nullptr);
            // Positions shift when nulls go: [a, null, b] becomes [a, b] and b's index drops from
            // 2 to 1. With a stale index SetLive would clear another component's slot.
            for (size_t i = 0; i < list.size(); ++i) list[i]->phaseIndex_[p] = static_cast<int>(i);
        }
        liveDirty_ = false;
    }
}

}  // namespace zs
