#pragma once
// The component registry: every component type that content can name registers here with its
// authored fields and its callable operations. Content files, buttons, timeline signals and
// animation events bind to these names; an unknown name is a load error.
//
//   void RegisterFlow(Registry& r) {
//       r.Add<LevelManager>("LevelManager")
//           .Field("Levels", &LevelManager::Levels)
//           .Op("LoadSelectedLevel", &LevelManager::LoadSelectedLevel);
//   }
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace zs {

class Assets;

/// A load failure; `what()` is the one line "file: path: message".
class LoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// What a field loader may ask of the content loader.
class LoadContext {
  public:
    virtual ~LoadContext() = default;
    /// Stops loading with "file: path: message" for the value being read.
    [[noreturn]] virtual void Fail(const std::string& message) = 0;
    /// Runs `fn` once every template of every file is built (reference resolution). Inside it,
    /// Fail reports the path at which `Defer` was called.
    virtual void Defer(std::function<void()> fn) = 0;
    /// Resolves a reference value: {"ref": "path/in/this/tree"} ("" or "." is the root),
    /// {"template": "Name"}, or null. Call only inside a deferred function. Fails when missing.
    virtual GameObject* ResolveObject(const nlohmann::json& reference) = 0;
    virtual Assets& assets() = 0;
    /// The object whose component is being read.
    virtual GameObject* currentObject() = 0;
    /// Narrows the reported location to a part of the value being read ("[2]", "target");
    /// pair every push with a pop (LoadPathScope does).
    virtual void PushPath(std::string segment) { (void)segment; }
    virtual void PopPath() {}
};

/// Names a part of the value being read for as long as it lives.
class LoadPathScope {
  public:
    LoadPathScope(LoadContext& ctx, std::string segment) : ctx_(ctx) { ctx_.PushPath(std::move(segment)); }
    ~LoadPathScope() { ctx_.PopPath(); }
    LoadPathScope(const LoadPathScope&) = delete;
    LoadPathScope& operator=(const LoadPathScope&) = delete;

  private:
    LoadContext& ctx_;
};

using RemapFn = std::function<Object*(const Object*)>;
/// The argument of a bound operation.
using Arg = std::variant<std::monostate, bool, int, float, std::string>;
enum class ArgKind { None, Bool, Int, Float, String };

// ---- field value traits --------------------------------------------------------------------
// FieldTraits<V>::Load(V&, const json&, LoadContext&) reads one authored value;
// FieldTraits<V>::Remap(V&, const RemapFn&) (optional) points references into a copied tree.

template <class V, class = void>
struct FieldTraits;

template <>
struct FieldTraits<bool> {
    static void Load(bool& v, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false");
        v = j.get<bool>();
    }
};
template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static void Load(V& v, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_number_integer()) ctx.Fail("expected an integer");
        v = j.get<V>();
    }
};
template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static void Load(V& v, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_number()) ctx.Fail("expected a number");
        v = j.get<V>();
    }
};
template <>
struct FieldTraits<std::string> {
    static void Load(std::string& v, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a string");
        v = j.get<std::string>();
    }
};
template <>
struct FieldTraits<Vec2> {
    static void Load(Vec2& v, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            ctx.Fail("expected [x, y]");
        v = {j[0].get<float>(), j[1].get<float>()};
    }
};
template <>
struct FieldTraits<Color> {
    static void Load(Color& v, const nlohmann::json& j, LoadContext& ctx);
};
template <class T>
struct FieldTraits<Ref<T>> {
    static void Load(Ref<T>& v, const nlohmann::json& j, LoadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!j.is_object() || (!j.contains("ref") && !j.contains("template")))
            ctx.Fail("expected a reference {\"ref\": path} or {\"template\": name}");
        ctx.Defer([&v, j, &ctx] {
            GameObject* g = ctx.ResolveObject(j);
            if constexpr (std::is_same_v<T, GameObject>) {
                v = Ref<GameObject>(g);
            } else if constexpr (std::is_same_v<T, Transform>) {
                static_assert(!std::is_same_v<T, Transform>, "reference the GameObject instead");
            } else {
                T* c = g ? g->GetComponent<T>() : nullptr;
                if (g && !c) ctx.Fail("object '" + g->name() + "' has no component of the referenced type");
                v = Ref<T>(c);
            }
        });
    }
    static void Remap(Ref<T>& v, const RemapFn& map) {
        // An absent target stays absent: its old address may belong to a new object by now.
        if (!v) return;
        if (Object* n = map(static_cast<const Object*>(v.get()))) v = Ref<T>(dynamic_cast<T*>(n));
    }
};
template <class U>
struct FieldTraits<std::vector<U>> {
    static void Load(std::vector<U>& v, const nlohmann::json& j, LoadContext& ctx);
    static void Remap(std::vector<U>& v, const RemapFn& map);
};

template <class V, class = void>
struct HasRemap : std::false_type {};
template <class V>
struct HasRemap<
    V, std::void_t<decltype(FieldTraits<V>::Remap(std::declval<V&>(), std::declval<const RemapFn&>()))>>
    : std::true_type {};

template <class U>
void FieldTraits<std::vector<U>>::Load(std::vector<U>& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list");
    v.clear();
    v.resize(j.size());  // sized once: deferred loaders keep references to the elements
    for (size_t i = 0; i < j.size(); ++i) {
        LoadPathScope at(ctx, "[" + std::to_string(i) + "]");
        FieldTraits<U>::Load(v[i], j[i], ctx);
    }
}
template <class U>
void FieldTraits<std::vector<U>>::Remap(std::vector<U>& v, const RemapFn& map) {
    if constexpr (HasRemap<U>::value)
        for (auto& e : v) FieldTraits<U>::Remap(e, map);
}

// ---- type information ----------------------------------------------------------------------

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> load;
    std::function<void(Component&, const RemapFn&)> remap;  // empty for plain values
};

struct OpInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Arg&)> call;
    /// Operations of two arguments: the kind of the second, and the call taking both.
    ArgKind arg2 = ArgKind::None;
    std::function<void(Component&, const Arg&, const Arg&)> call2;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    /// Of the component itself (`this` cast), so a binding can find it on an object.
    std::function<Component*(GameObject&)> findOn;

    const FieldInfo* FindField(std::string_view n) const;
    const OpInfo* FindOp(std::string_view n) const;
    void RemapRefs(Component& c, const RemapFn& map) const;
};

namespace internal {
template <class A>
constexpr ArgKind KindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, int>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgKind::String;
    else
        static_assert(sizeof(A) == 0, "operations take no argument or one bool, int, float or string");
}
template <class A>
std::decay_t<A> ArgAs(const Arg& a) {
    using D = std::decay_t<A>;
    if (auto* p = std::get_if<D>(&a)) return *p;
    if constexpr (std::is_same_v<D, float>)
        if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return D{};
}
template <class F>
struct MemberFn;
template <class C, class R>
struct MemberFn<R (C::*)()> {
    using Arg = void;
};
template <class C, class R, class A>
struct MemberFn<R (C::*)(A)> {
    using Arg = A;
};
template <class C, class R, class A, class B>
struct MemberFn<R (C::*)(A, B)> {
    using Arg = A;
    using Arg2 = B;
};
}  // namespace internal

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class B, class M>
    requires std::is_base_of_v<B, T> TypeBuilder& Field(std::string name, M B::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.load = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            FieldTraits<M>::Load(static_cast<T&>(c).*member, j, ctx);
        };
        if constexpr (HasRemap<M>::value)
            f.remap = [member](Component& c, const RemapFn& map) {
                FieldTraits<M>::Remap(static_cast<T&>(c).*member, map);
            };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// An enumeration read from its names.
    template <class B, class E>
    requires std::is_base_of_v<B, T> && std::is_enum_v<E> TypeBuilder& Enum(
        std::string name, E B::*member, std::vector<std::pair<std::string, E>> names) {
        FieldInfo f;
        f.name = std::move(name);
        f.load = [member, names](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            if (j.is_string())
                for (auto& [n, e] : names)
                    if (n == j.get<std::string>()) {
                        static_cast<T&>(c).*member = e;
                        return;
                    }
            std::string all;
            for (auto& [n, e] : names) all += (all.empty() ? "" : ", ") + n;
            ctx.Fail("expected one of: " + all);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// A member function of two bool/int/float/string arguments; content passes "arg": [a, b].
    template <class C, class R, class A, class B>
    requires std::is_base_of_v<C, T> TypeBuilder& Op(std::string name, R (C::*fn)(A, B)) {
        OpInfo op;
        op.name = std::move(name);
        op.arg = internal::KindOf<A>();
        op.arg2 = internal::KindOf<B>();
        op.call2 = [fn](Component& c, const Arg& a, const Arg& b) {
            (static_cast<T&>(c).*fn)(internal::ArgAs<A>(a), internal::ArgAs<B>(b));
        };
        op.call = [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(internal::ArgAs<A>(a), {}); };
        info_.ops.push_back(std::move(op));
        return *this;
    }

    /// A member function with no argument or one bool/int/float/string argument.
    template <class F>
    requires(std::is_member_function_pointer_v<F> &&
             !requires { typename internal::MemberFn<F>::Arg2; }) TypeBuilder& Op(std::string name, F fn) {
        using A = typename internal::MemberFn<F>::Arg;
        OpInfo op;
        op.name = std::move(name);
        if constexpr (std::is_void_v<A>) {
            op.arg = ArgKind::None;
            op.call = [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); };
        } else {
            op.arg = internal::KindOf<A>();
            op.call = [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(internal::ArgAs<A>(a)); };
        }
        info_.ops.push_back(std::move(op));
        return *this;
    }
    /// A callable taking (T&) or (T&, A).
    template <class A = void, class F>
    requires(!std::is_member_function_pointer_v<F>) TypeBuilder& Op(std::string name, F fn) {
        OpInfo op;
        op.name = std::move(name);
        if constexpr (std::is_void_v<A>) {
            op.arg = ArgKind::None;
            op.call = [fn](Component& c, const Arg&) { fn(static_cast<T&>(c)); };
        } else {
            op.arg = internal::KindOf<A>();
            op.call = [fn](Component& c, const Arg& a) { fn(static_cast<T&>(c), internal::ArgAs<A>(a)); };
        }
        info_.ops.push_back(std::move(op));
        return *this;
    }

  private:
    TypeInfo& info_;
};

class Registry {
  public:
    static Registry& Instance();

    template <class T>
    TypeBuilder<T> Add(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->type = typeid(T);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info->create = [] { return std::make_unique<T>(); };
        info->findOn = [](GameObject& g) -> Component* { return g.GetComponent<T>(); };
        TypeInfo& ref = *info;
        byName_[name] = info.get();
        byType_[typeid(T)] = info.get();
        types_.push_back(std::move(info));
        return TypeBuilder<T>(ref);
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index t) const;
    const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

    /// Registers the engine's own components once; repeated calls do nothing.
    static void RegisterPlatform();

  private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

/// A call bound in content: an operation of a component on a target object.
struct Binding {
    Ref<GameObject> target;  // absent in content means "the object that carries the binding"
    const TypeInfo* type = nullptr;
    const OpInfo* op = nullptr;
    Arg arg;
    Arg arg2;  // the second argument of a two-argument operation

    /// Calls the operation; logs an error and does nothing if the target or component is gone.
    void Invoke() const;
    std::string Describe() const;
};

/// {"target": <ref>?, "component": "Type", "op": "Name", "arg": value?}
template <>
struct FieldTraits<Binding> {
    static void Load(Binding& b, const nlohmann::json& j, LoadContext& ctx);
    static void Remap(Binding& b, const RemapFn& map) { FieldTraits<Ref<GameObject>>::Remap(b.target, map); }
};

}  // namespace zs
