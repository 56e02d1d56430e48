#pragma once
// Base of everything that can be destroyed (scene objects and components), and the handle type that
// reads as absent once its target is gone.
#include <cassert>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/base/FunctionRef.h"

namespace zs {

class Object;

namespace internal {
/// Shared between an object and every handle to it. `ptr` is cleared when the object is destroyed.
struct Anchor {
    Object* ptr = nullptr;
};
}  // namespace internal

class Object {
  public:
    Object() : anchor_(std::make_shared<internal::Anchor>(internal::Anchor{this})) {}
    /// A copy is a new object: it gets its own anchor, never the source's.
    Object(const Object&) : anchor_(std::make_shared<internal::Anchor>(internal::Anchor{this})) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() { anchor_->ptr = nullptr; }

    const std::shared_ptr<internal::Anchor>& anchor() const { return anchor_; }

  private:
    std::shared_ptr<internal::Anchor> anchor_;
};

/// A weak handle to an engine object. Converts to false once the object has been destroyed
/// (destruction takes effect at the end of the frame in which Destroy was called).
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : anchor_(p ? p->anchor() : nullptr), ptr_(p) {}
    Ref(T& p) : Ref(&p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return (anchor_ && anchor_->ptr) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    /// The target; null (never a dangling pointer) once it is gone, so a stray use fails at once.
    T* operator->() const {
        T* p = get();
        assert(p && "dereferencing an absent handle");
        return p;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        anchor_.reset();
        ptr_ = nullptr;
    }
    /// The raw target even after destruction: for identity comparisons in remapping only.
    const T* raw() const { return ptr_; }

  private:
    std::shared_ptr<internal::Anchor> anchor_;
    T* ptr_ = nullptr;
};

/// Maps an object of a source tree to its copy (null: not part of the copied tree).
using RemapFn = FunctionRef<Object*(const Object*)>;

}  // namespace zs
