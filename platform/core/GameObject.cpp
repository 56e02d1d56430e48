#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/time/Scheduler.h"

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
    if (!engine_ || destroyed_ || dying_) return;
    const GameObject* p = parent();
    const bool now = activeSelf_ && (p ? p->activeInHierarchy_ : true);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        // Copy: a callback may add components to this object.
        std::vector<Component*> comps;
        comps.reserve(components_.size());
        for (auto& c : components_) comps.push_back(c.get());
        for (Component* c : comps) {
            c->RefreshLive();
            if (!now) engine_->scheduler().StopAll(*c);
        }
    }
    std::vector<Transform*> kids = transform_.children();
    for (Transform* t : kids) t->gameObject().RefreshActive();
}

Component& GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (engine_) ref.RefreshLive();
    return ref;
}

GameObject& GameObject::CreateChild(std::string name) {
    if (engine_) {
        GameObject& g = engine_->CreateObject(std::move(name));
        g.transform().SetParent(&transform_, false);
        return g;
    }
    return AdoptTemplateChild(std::make_unique<GameObject>(std::move(name)));
}

GameObject& GameObject::AdoptTemplateChild(std::unique_ptr<GameObject> child) {
    GameObject& ref = *child;
    child->transform_.parent_ = &transform_;
    transform_.children_.push_back(&child->transform_);
    ownedChildren_.push_back(std::move(child));
    return ref;
}

}  // namespace zs
