#pragma once
// Descriptions of authored values. A field is described once (its name, where it sits, what kind
// of value it holds); readers, writers and the reference remapper of copies are visitors that walk
// those descriptions. A record with a reference is therefore remapped on copy because its
// description says so, not because someone remembered to.
//
// The descriptions hold plain function pointers and member-pointer bytes, no std::function, so
// describing a type costs little to compile.
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/FunctionRef.h"
#include "platform/base/Math.h"
#include "platform/base/Object.h"

namespace zs {

class Component;
class FieldVisitor;
class GameObject;
class Transform;
struct Binding;
struct FieldType;
struct RecordInfo;

enum class FieldKind {
    Bool,
    Int,
    Float,
    Double,
    String,
    Vector,
    Colour,
    Enum,
    Reference,
    List,
    Record,
    Binding,
    Custom
};

/// An enumeration read and written by name.
struct EnumInfo {
    std::vector<std::pair<std::string, int>> names;
    int (*get)(const void* value) = nullptr;
    void (*set)(void* value, int v) = nullptr;
    /// Names the enumeration in messages ("condition mode"); empty gives "expected one of: ...".
    std::string what;

    const char* NameOf(int v) const;
    /// "a, b, c"
    std::string Names() const;
};

/// A handle field: Ref<GameObject> or Ref<C> for a component type C.
struct RefInfo {
    /// What a reference to `g` holds: g itself, or its component of the referenced type (null
    /// when it has none).
    Object* (*resolve)(GameObject& g);
    /// The live target, or null.
    Object* (*get)(const void* ref);
    /// Points the handle at `target` (a result of `resolve`, or a copy of the current target);
    /// null clears it.
    void (*set)(void* ref, Object* target);
};

/// A std::vector field.
struct ListInfo {
    const FieldType& (*element)();
    size_t (*size)(const void* list);
    /// Sized once before elements are visited: readers keep pointers to elements.
    void (*resize)(void* list, size_t n);
    void* (*at)(void* list, size_t i);
};

/// A value type of a higher module (a clip name, a layer mask): its readers and writers are
/// registered for it by whoever reads or writes content.
struct CustomKind {
    const char* name;
};

struct FieldType {
    FieldKind kind;
    const ListInfo* list = nullptr;           // List
    const RecordInfo& (*record)() = nullptr;  // Record
    const RefInfo* ref = nullptr;             // Reference
    const CustomKind* custom = nullptr;       // Custom

    /// Whether a value of this type can point at objects (and so must be remapped on copy).
    bool MayHoldRefs() const;
};

/// Limits every number read into a field (and into its lists and vectors) must keep to.
struct NumberLimits {
    double min = -1e9;
    double max = 1e9;
};

/// The bytes of a pointer to member (data or function), kept without its type.
struct MemberSlot {
    alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};

    template <class P>
    static MemberSlot Of(P p) {
        static_assert(sizeof(P) <= sizeof(bytes) && std::is_trivially_copyable_v<P>);
        MemberSlot s;
        std::memcpy(s.bytes, &p, sizeof p);
        return s;
    }
    template <class P>
    P As() const {
        P p;
        std::memcpy(&p, bytes, sizeof p);
        return p;
    }
};

/// One field of a component type or of a record.
struct FieldInfo {
    std::string name;
    const FieldType* type = nullptr;
    const EnumInfo* enumInfo = nullptr;  // Enum fields
    /// The address of the field in its owner (a Component* for component types, the record
    /// itself for records, passed as void*).
    void* (*address)(void* owner, const MemberSlot& member) = nullptr;
    MemberSlot member;
    NumberLimits limits;
    /// Records: the key must be given.
    bool required = false;
    /// A list of two-field records that may also be written as one object {first: second, ...}.
    bool keyed = false;

    void* Address(void* owner) const { return address(owner, member); }
    const void* Address(const void* owner) const { return address(const_cast<void*>(owner), member); }
    bool MayHoldRefs() const { return type->MayHoldRefs(); }
};

/// Walks values. Each entry point receives the value in place; the defaults do nothing for plain
/// values and walk into lists and records, so a visitor overrides only what it cares about.
class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;
    virtual void Bool(bool&) {}
    virtual void Int(int&) {}
    virtual void Float(float&) {}
    virtual void Double(double&) {}
    virtual void String(std::string&) {}
    virtual void Vector(Vec2&) {}
    virtual void Colour(Color&) {}
    virtual void Enum(void* value, const EnumInfo& info);
    virtual void Reference(void* ref, const RefInfo& info);
    virtual void List(void* list, const ListInfo& info);
    virtual void Record(void* record, const RecordInfo& info);
    virtual void Binding(zs::Binding& b);
    virtual void Custom(void* value, const CustomKind& kind);
};

/// Visits the value at `value` of type `type` (enums need their field: use VisitField).
void VisitValue(void* value, const FieldType& type, FieldVisitor& v);
/// Visits one field of `owner`.
void VisitField(void* owner, const FieldInfo& field, FieldVisitor& v);

/// Points a handle into a copied tree at its counterpart; a target outside the tree (or absent) is
/// kept as it is.
template <class T>
void RemapRef(Ref<T>& ref, const RemapFn& map);

// ---- descriptions of C++ types ----------------------------------------------------------------

/// FieldTypeOf<V>::Get() describes the C++ type V. Records get theirs from RecordTraits (see
/// Record.h), module value types from CustomFieldTraits below, Binding from Binding.h.
template <class V, class = void>
struct FieldTypeOf;

/// Module value types: `template <> struct CustomFieldTraits<ClipRef> { static const CustomKind kind; };`
template <class V>
struct CustomFieldTraits;

template <class U>
struct RecordTraits;

namespace internal {

template <FieldKind K>
const FieldType& PlainType() {
    static const FieldType t{K};
    return t;
}

template <class T>
Object* ResolveRef(GameObject& g);

template <class T>
Object* GetRef(const void* ref) {
    T* p = static_cast<const Ref<T>*>(ref)->get();
    return p;
}
template <class T>
void SetRef(void* ref, Object* target) {
    *static_cast<Ref<T>*>(ref) = Ref<T>(target ? dynamic_cast<T*>(target) : nullptr);
}

template <class U>
size_t ListSize(const void* l) {
    return static_cast<const std::vector<U>*>(l)->size();
}
template <class U>
void ListResize(void* l, size_t n) {
    auto& v = *static_cast<std::vector<U>*>(l);
    v.clear();
    v.resize(n);
}
template <class U>
void* ListAt(void* l, size_t i) {
    return &(*static_cast<std::vector<U>*>(l))[i];
}

template <class U>
const RecordInfo& RecordOf();

template <class V>
concept IsRecord = requires {
    RecordTraits<V>::Describe;
};
template <class V>
concept IsCustom = requires {
    CustomFieldTraits<V>::kind;
};

}  // namespace internal

template <>
struct FieldTypeOf<bool> {
    static const FieldType& Get() { return internal::PlainType<FieldKind::Bool>(); }
};
template <>
struct FieldTypeOf<int> {
    static const FieldType& Get() { return internal::PlainType<FieldKind::Int>(); }
};
template <>
struct FieldTypeOf<float> {
    static const FieldType& Get() { return internal::PlainType<FieldKind::Float>(); }
};
template <>
struct FieldTypeOf<double> {
    static const FieldType& Get() { return internal::PlainType<FieldKind::Double>(); }
};
template <>
struct FieldTypeOf<std::string> {
    static const FieldType& Get() { return internal::PlainType<FieldKind::String>(); }
};
template <>
struct FieldTypeOf<Vec2> {
    static const FieldType& Get() { return internal::PlainType<FieldKind::Vector>(); }
};
template <>
struct FieldTypeOf<Color> {
    static const FieldType& Get() { return internal::PlainType<FieldKind::Colour>(); }
};
template <class T>
struct FieldTypeOf<Ref<T>> {
    static_assert(!std::is_same_v<T, Transform>, "reference the GameObject instead");
    static const FieldType& Get() {
        static const RefInfo info{&internal::ResolveRef<T>, &internal::GetRef<T>, &internal::SetRef<T>};
        static const FieldType t{FieldKind::Reference, nullptr, nullptr, &info};
        return t;
    }
};
template <class U>
struct FieldTypeOf<std::vector<U>> {
    static const FieldType& Get() {
        static const ListInfo info{&FieldTypeOf<U>::Get, &internal::ListSize<U>, &internal::ListResize<U>,
                                   &internal::ListAt<U>};
        static const FieldType t{FieldKind::List, &info};
        return t;
    }
};
template <class V>
struct FieldTypeOf<V, std::enable_if_t<internal::IsRecord<V>>> {
    static const FieldType& Get() {
        static const FieldType t{FieldKind::Record, nullptr, &internal::RecordOf<V>};
        return t;
    }
};
template <class V>
struct FieldTypeOf<V, std::enable_if_t<internal::IsCustom<V>>> {
    static const FieldType& Get() {
        static const FieldType t{FieldKind::Custom, nullptr, nullptr, nullptr, &CustomFieldTraits<V>::kind};
        return t;
    }
};

namespace internal {

/// The address of a data member, for component types (owner is a Component*) and records.
template <class Owner, class T, class B, class M>
void* MemberAddress(void* owner, const MemberSlot& member) {
    T* self = static_cast<T*>(static_cast<Owner*>(owner));
    return &(self->*member.As<M B::*>());
}

template <class E>
int EnumGet(const void* v) {
    return static_cast<int>(*static_cast<const E*>(v));
}
template <class E>
void EnumSet(void* v, int x) {
    *static_cast<E*>(v) = static_cast<E>(x);
}

using AddressFn = void* (*)(void*, const MemberSlot&);

// Out of line, so that a type's field list compiles to a row of plain calls.
void AddField(std::vector<FieldInfo>& fields, std::string_view name, const FieldType& type, AddressFn address,
              const MemberSlot& member);
/// Adds an enumeration field and returns its (empty) names, to be filled by AddEnumName.
EnumInfo& AddEnumField(std::vector<FieldInfo>& fields, std::vector<std::unique_ptr<EnumInfo>>& enums,
                       std::string_view name, AddressFn address, const MemberSlot& member,
                       int (*get)(const void*), void (*set)(void*, int), std::string_view what);
void AddEnumName(EnumInfo& e, const char* name, int value);

template <class E>
void AddEnumNames(EnumInfo& e, std::initializer_list<std::pair<const char*, E>> names) {
    for (auto& [n, v] : names) AddEnumName(e, n, static_cast<int>(v));
}

}  // namespace internal

}  // namespace zs

#include "platform/core/GameObject.h"

namespace zs {

template <class T>
Object* internal::ResolveRef(GameObject& g) {
    if constexpr (std::is_same_v<T, GameObject>)
        return &g;
    else
        return g.GetComponent<T>();
}

template <class T>
void RemapRef(Ref<T>& ref, const RemapFn& map) {
    // An absent target stays absent: its old address may belong to a new object by now.
    if (!ref) return;
    if (Object* n = map(static_cast<const Object*>(ref.get()))) ref = Ref<T>(dynamic_cast<T*>(n));
}

}  // namespace zs
