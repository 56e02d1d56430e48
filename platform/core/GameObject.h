#pragma once
// Scene objects: a name, tag, layer, active flag, a transform in a hierarchy, and components.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Object.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace zs {

class Scene;
class GameObject;

/// Builds templates whose content is read on first use (see GameObject::SetPendingBuild).
class PendingTemplates {
  public:
    virtual ~PendingTemplates() = default;
    /// Fills the template `root` from its content; throws the loader's LoadError when it cannot.
    virtual void BuildPending(GameObject& root) = 0;
};

class GameObject : public Object {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    /// Null for templates; the scene that holds this object otherwise.
    Scene* scene() const { return scene_; }
    bool isTemplate() const { return scene_ == nullptr; }
    /// Destroy has been called on this object or an ancestor; it goes at the end of the frame.
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    /// Attaches an already built component (used by the loader and by copies).
    Component& Attach(std::unique_ptr<Component> c);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return out;
    }
    /// Depth-first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_ || isTemplate())
            if (T* p = GetComponent<T>()) return p;
        for (Transform* c : transform_.children())
            if (T* p = c->gameObject().GetComponentInChildren<T>(includeInactive)) return p;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_ || isTemplate())
            for (auto& c : components_)
                if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        for (Transform* c : transform_.children())
            c->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent())
            if (T* p = g->GetComponent<T>()) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Creates a child object: in the scene for scene objects, owned by the tree for templates.
    GameObject& CreateChild(std::string name);
    /// Template trees only: takes ownership of a built subtree and parents it here.
    GameObject& AdoptTemplateChild(std::unique_ptr<GameObject> child);
    /// Template trees only: makes this object (new, with no components or children) a deep copy of
    /// the template tree `src`: name, tag, layer, active flag, pose, components and children, with
    /// references into `src`'s tree pointed at the copy (references out of it are kept).
    void CopyTemplate(const GameObject& src);
    /// Template roots only: the content of this template is read the first time it is copied
    /// (Scene::Instantiate, CopyTemplate), by `builder`; null once it is built.
    void SetPendingBuild(PendingTemplates* builder) { pendingBuild_ = builder; }
    bool pendingBuild() const { return pendingBuild_ != nullptr; }
    /// Builds a template whose content is still unread (no-op for any other object).
    void EnsureBuilt() const {
        if (pendingBuild_) pendingBuild_->BuildPending(const_cast<GameObject&>(*this));
    }

    GameObject* parent() const { return transform_.parent() ? &transform_.parent()->gameObject() : nullptr; }
    GameObject* root();

  private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    void OnParentChanged();
    void RefreshActive();  // recompute activeInHierarchy for this subtree and fire enable/disable

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool dying_ = false;  // its destroy callbacks are running: nothing in it may become live again
    bool destroyed_ = false;
    Scene* scene_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> ownedChildren_;  // templates own their subtrees
    PendingTemplates* pendingBuild_ = nullptr;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace zs

#include "platform/core/Scene.h"
