/*
 * Keeps an object's effective active state in step with its own flag and its parents', and builds
 * template trees by deep copy. Activation changes run down the hierarchy through RefreshActive,
 * which wakes or sleeps components on the way. Objects without a scene are templates: they record
 * flags and hold components, but nothing in them wakes. Copying takes two passes, first
 * duplicating the tree while recording old-to-new pairs, then redirecting references with them.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "platform/core/Scene.h"

namespace zs {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Components go first: their destructors may still look at the object.
    components_.clear();
    ownedChildren_.clear();
}

void GameObject::SetLayer(int layer) { layer_ = layer; }

GameObject* GameObject::root() {
    GameObject* g = this;
    while (g->parent()) g = g->parent();
    return g;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    RefreshActive();
}

void GameObject::OnParentChanged() { RefreshActive(); }

void GameObject::RefreshActive() {
    // Templates stop here, so SetActive on one only stores the flag.
    if (!scene_ || destroyed_ || dying_) return;
    const GameObject* p = parent();
    // Reads the parent's cached flag, so a parent must be refreshed before its children. An object
    // with activeSelf_ true under an inactive parent gets false.
    const bool now = activeSelf_ && (p ? p->activeInHierarchy_ : true);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        // By index, up to the count before the callbacks: they may add components to this object
        // (never remove them at once), and those wake by themselves.
        const size_t n = components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = components_[i].get();
            c->RefreshLive();
            if (!now && c->startedRoutine_) scene_->scheduler().StopAll(*c);
        }
    }
    // A copy of the children: callbacks may re-parent them. Few objects have many, so the copy
    // lives on the stack unless this one does.
    const std::vector<Transform*>& children = transform_.children();
    // Up to 16 children fit on the stack; a 17th switches to the vector.
    constexpr size_t kInline = 16;
    Transform* inlineKids[kInline];
    std::vector<Transform*> manyKids;
    Transform** kids = inlineKids;
    const size_t count = children.size();
    if (count > kInline) {
        manyKids = children;
        kids = manyKids.data();
    } else {
        std::copy(children.begin(), children.end(), inlineKids);
    }
    for (size_t i = 0; i < count; ++i) kids[i]->gameObject().RefreshActive();
}

Component& GameObject::Attach(std::unique_ptr<Component> c) {
    // The owner is set before RefreshLive, since callbacks may reach for the object.
    c->gameObject_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (scene_) ref.RefreshLive();
    return ref;
}

GameObject& GameObject::CreateChild(std::string name) {
    if (scene_) {
        GameObject& g = scene_->CreateObject(std::move(name));
        g.transform().SetParent(&transform_, false);
        return g;
    }
    return AdoptTemplateChild(std::make_unique<GameObject>(std::move(name)));
}

namespace {

void CopyInto(GameObject& dst, const GameObject& src, std::unordered_map<const Object*, Object*>& map) {
    dst.SetName(src.name());
    dst.SetTag(src.tag());
    dst.SetLayer(src.layer());
    dst.SetActive(src.activeSelf());
    dst.transform().SetLocalPosition(src.transform().localPosition());
    dst.transform().SetLocalRotation(src.transform().localRotation());
    dst.transform().SetLocalScale(src.transform().localScale());
    // Components are mapped as well as objects, because a reference may target either.
    map[&src] = &dst;
    for (auto& c : src.components()) map[c.get()] = &dst.Attach(c->Clone());
    for (Transform* child : src.transform().children()) {
        GameObject& d = dst.AdoptTemplateChild(std::make_unique<GameObject>());
        CopyInto(d, child->gameObject(), map);
    }
}

// Runs only once the map is complete: a component may refer to a sibling or child copied after it.
void RemapTree(GameObject& g, const RemapFn& remap) {
    for (auto& c : g.components()) c->RemapRefs(remap);
    for (Transform* child : g.transform().children()) RemapTree(child->gameObject(), remap);
}

}  // namespace

void GameObject::CopyTemplate(const GameObject& src) {
    // Must precede the copy, or a template still unread would be copied without its content.
    src.EnsureBuilt();
    assert(isTemplate() && components_.empty() && transform_.children().empty());
    std::unordered_map<const Object*, Object*> map;
    CopyInto(*this, src, map);
    auto remap = [&](const Object* o) -> Object* {
        auto it = map.find(o);
        // Null means the target lies outside `src`'s tree, and RemapRef then leaves that reference
        // unchanged.
        return it == map.end() ? nullptr : it->second;
    };
    RemapTree(*this, remap);
}

GameObject& GameObject::AdoptTemplateChild(std::unique_ptr<GameObject> child) {
    GameObject& ref = *child;
    // Linking comes before the move below, which empties `child`; the object itself stays at the
    // same address, so these pointers remain valid.
    child->transform_.parent_ = &transform_;
    transform_.children_.push_back(&child->transform_);
    child->transform_.Touch();
    ownedChildren_.push_back(std::move(child));
    return ref;
}

}  // namespace zs
