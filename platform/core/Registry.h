#pragma once
// The component registry: every component type that content can name registers here with its
// authored fields and its callable operations. Content files, buttons, timeline signals and
// animation events bind to these names; an unknown name is a load error.
//
//   void RegisterFlowTypes(Registry& r) {
//       r.Add<LevelManager>("LevelManager")
//           .Field("Levels", &LevelManager::Levels)
//           .Op("LoadSelectedLevel", &LevelManager::LoadSelectedLevel);
//   }
//
// Fields and operations are stored as plain function pointers with the member pointer's bytes, so
// a registration unit compiles quickly however many fields it lists.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Field.h"
#include "platform/core/GameObject.h"

namespace zs {

/// The argument of a bound operation.
using Arg = std::variant<std::monostate, bool, int, float, std::string>;
enum class ArgKind { None, Bool, Int, Float, String };

struct OpInfo {
    std::string name;
    /// The arguments content passes: none, one, or two (written "arg": [a, b]).
    ArgKind arg = ArgKind::None;
    ArgKind arg2 = ArgKind::None;
    void (*invoke)(Component& c, const OpInfo& op, const Arg& a, const Arg& b) = nullptr;
    MemberSlot fn;
    /// For operations registered with a fixed argument (one of a numbered family).
    Arg bound;

    /// Calls the operation on `c` (which must be of the registered type).
    void Call(Component& c, const Arg& a = {}, const Arg& b = {}) const { invoke(c, *this, a, b); }
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::unique_ptr<Component> (*create)() = nullptr;
    /// The first component of this type on `g`, or null.
    Component* (*findOn)(GameObject& g) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    std::vector<std::unique_ptr<EnumInfo>> enums;

    const FieldInfo* FindField(std::string_view n) const;
    const OpInfo* FindOp(std::string_view n) const;
    /// Points the reference fields of `c` into a copied tree.
    void RemapRefs(Component& c, const RemapFn& map) const;
};

namespace internal {
using InvokeFn = void (*)(Component&, const OpInfo&, const Arg&, const Arg&);
/// Out of line: one plain call per registered operation.
OpInfo& AddOp(std::vector<OpInfo>& ops, std::string_view name, ArgKind a, ArgKind b, InvokeFn invoke,
              const MemberSlot& fn);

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
struct Callable;
template <class C, class R, class... A>
struct Callable<R (C::*)(A...)> {
    static constexpr size_t arity = sizeof...(A);
    using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct Callable<R (C::*)(A...) const> {
    static constexpr size_t arity = sizeof...(A);
    using Args = std::tuple<A...>;
};
template <class R, class T, class... A>
struct Callable<R (*)(T&, A...)> {
    static constexpr size_t arity = sizeof...(A);
    using Args = std::tuple<A...>;
};
template <class F, size_t I>
using ArgOf = std::tuple_element_t<I, typename Callable<F>::Args>;

/// Calls a member function (or a function taking T& first) with up to two arguments.
template <class T, class F>
void Invoke(Component& c, const OpInfo& op, const Arg& a, const Arg& b) {
    T& self = static_cast<T&>(c);
    const F f = op.fn.As<F>();
    auto call = [&](auto&&... args) {
        if constexpr (std::is_member_function_pointer_v<F>)
            (self.*f)(args...);
        else
            f(self, args...);
    };
    constexpr size_t n = Callable<F>::arity;
    if constexpr (n == 0)
        call();
    else if constexpr (n == 1)
        call(ArgAs<ArgOf<F, 0>>(a));
    else
        call(ArgAs<ArgOf<F, 0>>(a), ArgAs<ArgOf<F, 1>>(b));
}
/// As Invoke, with the registered fixed argument in place of the content's.
template <class T, class F>
void InvokeBound(Component& c, const OpInfo& op, const Arg&, const Arg&) {
    Invoke<T, F>(c, op, op.bound, {});
}

template <class T>
std::unique_ptr<Component> Create() {
    return std::make_unique<T>();
}
template <class T>
Component* FindOn(GameObject& g) {
    return g.GetComponent<T>();
}
}  // namespace internal

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class B, class M>
    requires std::is_base_of_v<B, T> TypeBuilder& Field(std::string_view name, M B::*member) {
        internal::AddField(info_.fields, name, FieldTypeOf<M>::Get(),
                           &internal::MemberAddress<Component, T, B, M>, MemberSlot::Of(member));
        return *this;
    }

    /// An enumeration read from its names.
    template <class B, class E>
    requires std::is_base_of_v<B, T> && std::is_enum_v<E> TypeBuilder& Enum(
        std::string_view name, E B::*member, std::initializer_list<std::pair<const char*, E>> names) {
        internal::AddEnumNames(
            internal::AddEnumField(info_.fields, info_.enums, name,
                                   &internal::MemberAddress<Component, T, B, E>, MemberSlot::Of(member),
                                   &internal::EnumGet<E>, &internal::EnumSet<E>, {}),
            names);
        return *this;
    }

    /// Numbers of the last field (and of its lists and vectors) must lie in [min, max].
    TypeBuilder& Limits(double min, double max) {
        info_.fields.back().limits = {min, max};
        return *this;
    }

    /// A member function of T (or of a base) with no argument, or one or two bool, int, float or
    /// string arguments; content passes two as "arg": [a, b].
    template <class F>
    requires std::is_member_function_pointer_v<F> TypeBuilder& Op(std::string_view name, F fn) {
        return AddOp<F>(name, fn, &internal::Invoke<T, F>);
    }
    /// A captureless callable taking (T&) or (T&, A).
    template <class F>
    requires(!std::is_member_function_pointer_v<F> &&
             std::is_convertible_v<F, decltype(+std::declval<F>())>) TypeBuilder& Op(std::string_view name,
                                                                                     F fn) {
        using P = decltype(+fn);
        return AddOp<P>(name, +fn, &internal::Invoke<T, P>);
    }
    /// One of a numbered family: the member function is called with `bound` and content passes
    /// no argument ("LoadCutScene3" calls LoadCutSceneNumber(3)).
    template <class F, class A>
    requires std::is_member_function_pointer_v<F> TypeBuilder& Op(std::string_view name, F fn, A bound) {
        static_assert(internal::Callable<F>::arity == 1, "a bound operation takes exactly one argument");
        internal::AddOp(info_.ops, name, ArgKind::None, ArgKind::None, &internal::InvokeBound<T, F>,
                        MemberSlot::Of(fn))
            .bound = static_cast<std::decay_t<internal::ArgOf<F, 0>>>(bound);
        return *this;
    }

  private:
    template <class F>
    TypeBuilder& AddOp(std::string_view name, F fn, internal::InvokeFn invoke) {
        constexpr size_t n = internal::Callable<F>::arity;
        static_assert(n <= 2, "operations take at most two arguments");
        ArgKind a = ArgKind::None, b = ArgKind::None;
        if constexpr (n >= 1) a = internal::KindOf<internal::ArgOf<F, 0>>();
        if constexpr (n >= 2) b = internal::KindOf<internal::ArgOf<F, 1>>();
        internal::AddOp(info_.ops, name, a, b, invoke, MemberSlot::Of(fn));
        return *this;
    }

    TypeInfo& info_;
};

class Registry {
  public:
    static Registry& Instance();

    template <class T>
    TypeBuilder<T> Add(std::string_view name) {
        TypeInfo& info = AddType(name, typeid(T));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.create = &internal::Create<T>;
        info.findOn = &internal::FindOn<T>;
        return TypeBuilder<T>(info);
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index t) const;
    const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

  private:
    TypeInfo& AddType(std::string_view name, std::type_index type);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace zs
