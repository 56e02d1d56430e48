/*
 * Turns authored type, field and operation names into access to live components, and walks any
 * value that has a field description. Registration fills type, field, enum and operation records,
 * and later lookups give null for a name that was not registered. VisitField and VisitValue choose
 * a FieldVisitor method by the field's kind, and the default List and Record methods recurse back
 * into them. RemapRefs uses that walk to redirect references after a tree has been copied. At run
 * time Binding::Invoke finds the component on its target object and calls the bound operation.
 */
#include "platform/core/Registry.h"

#include "platform/core/Binding.h"
#include "platform/core/Record.h"
#include "platform/core/Scene.h"

namespace zs {

// ---- registry ---------------------------------------------------------------------------------

Registry& Registry::Instance() {
    static Registry r;
    return r;
}

TypeInfo& Registry::AddType(std::string_view name, std::type_index type) {
    // Each TypeInfo lives on the heap, so the raw pointers in both maps and the reference handed
    // to the TypeBuilder stay valid when types_ grows. Registering a name again points byName_ at
    // the newer entry, while the older one stays in types_.
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    TypeInfo& ref = *info;
    byName_[info->name] = info.get();
    byType_[type] = info.get();
    types_.push_back(std::move(info));
    return ref;
}

const TypeInfo* Registry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Find(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}

void internal::AddField(std::vector<FieldInfo>& fields, std::string_view name, const FieldType& type,
                        AddressFn address, const MemberSlot& member) {
    // New fields go last, which lets Limits, Required and Keyed amend the field just added through
    // back(). Only the address of `type` is kept, so it must outlive the list.
    FieldInfo& f = fields.emplace_back();
    f.name = name;
    f.type = &type;
    f.address = address;
    f.member = member;
}

EnumInfo& internal::AddEnumField(std::vector<FieldInfo>& fields,
                                 std::vector<std::unique_ptr<EnumInfo>>& enums, std::string_view name,
                                 AddressFn address, const MemberSlot& member, int (*get)(const void*),
                                 void (*set)(void*, int), std::string_view what) {
    // Held by pointer, so the address stored in the field and the reference returned for adding
    // names survive both growth of `enums` and a move of the whole description.
    EnumInfo& e = *enums.emplace_back(std::make_unique<EnumInfo>());
    e.get = get;
    e.set = set;
    e.what = what;
    AddField(fields, name, PlainType<FieldKind::Enum>(), address, member);
    fields.back().enumInfo = &e;
    return e;
}

void internal::AddEnumName(EnumInfo& e, const char* name, int value) { e.names.emplace_back(name, value); }

OpInfo& internal::AddOp(std::vector<OpInfo>& ops, std::string_view name, ArgKind a, ArgKind b,
                        InvokeFn invoke, const MemberSlot& fn) {
    // The reference returned lasts only until the next operation is added; a bound operation sets
    // its fixed argument through it at once.
    OpInfo& op = ops.emplace_back();
    op.name = name;
    op.arg = a;
    op.arg2 = b;
    op.invoke = invoke;
    op.fn = fn;
    return op;
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::FindOp(std::string_view n) const {
    for (auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

// ---- visiting ---------------------------------------------------------------------------------

namespace {

/// Points references into a copied tree; everything else is left alone.
class Remapper final : public FieldVisitor {
  public:
    // Keeps only a reference to the function, so a Remapper must not outlive it.
    explicit Remapper(const RemapFn& map) : map_(map) {}
    void Reference(void* ref, const RefInfo& info) override {
        // An absent target stays absent: its old address may belong to a new object by now.
        Object* target = info.get(ref);
        if (!target) return;
        // The map gives null for a target outside the copied tree, and that reference stays as it
        // was. A copied door therefore points at its own copied hinge but still at the shared
        // level manager.
        if (Object* n = map_(target)) info.set(ref, n);
    }
    void List(void* list, const ListInfo& info) override {
        // Decided once from the element type: a list of a thousand floats costs one test and no
        // visits.
        if (info.element().MayHoldRefs()) FieldVisitor::List(list, info);
    }
    void Record(void* record, const RecordInfo& info) override {
        if (info.mayHoldRefs) FieldVisitor::Record(record, info);
    }
    void Binding(zs::Binding& b) override { RemapRef(b.target, map_); }

  private:
    const RemapFn& map_;
};

}  // namespace

bool FieldType::MayHoldRefs() const {
    // Answers for the type and not for the value, so an empty list of references still gives true.
    // Lists ask their element type, however deeply nested, and records use the flag cached by
    // FinishRecord.
    switch (kind) {
        case FieldKind::Reference:
        case FieldKind::Binding:
            return true;
        case FieldKind::List:
            return list->element().MayHoldRefs();
        case FieldKind::Record:
            return record().mayHoldRefs;
        default:
            return false;
    }
}

void FieldVisitor::Enum(void*, const EnumInfo&) {}
void FieldVisitor::Reference(void*, const RefInfo&) {}
void FieldVisitor::Binding(zs::Binding&) {}
void FieldVisitor::Custom(void*, const CustomKind&) {}

void FieldVisitor::List(void* list, const ListInfo& info) {
    const FieldType& element = info.element();
    // The length is read once, so a visitor must not add or remove elements of the list it is
    // walking.
    const size_t n = info.size(list);
    for (size_t i = 0; i < n; ++i) VisitValue(info.at(list, i), element, *this);
}

void FieldVisitor::Record(void* record, const RecordInfo& info) {
    for (const FieldInfo& f : info.fields) VisitField(record, f, *this);
}

void VisitValue(void* value, const FieldType& type, FieldVisitor& v) {
    // The casts are unchecked: `value` must point at exactly the type that `kind` stands for.
    switch (type.kind) {
        case FieldKind::Bool:
            return v.Bool(*static_cast<bool*>(value));
        case FieldKind::Int:
            return v.Int(*static_cast<int*>(value));
        case FieldKind::Float:
            return v.Float(*static_cast<float*>(value));
        case FieldKind::Double:
            return v.Double(*static_cast<double*>(value));
        case FieldKind::String:
            return v.String(*static_cast<std::string*>(value));
        case FieldKind::Vector:
            return v.Vector(*static_cast<Vec2*>(value));
        case FieldKind::Colour:
            return v.Colour(*static_cast<Color*>(value));
        case FieldKind::Enum:
            return;  // needs its field's names: VisitField
        case FieldKind::Reference:
            return v.Reference(value, *type.ref);
        case FieldKind::List:
            return v.List(value, *type.list);
        case FieldKind::Record:
            return v.Record(value, type.record());
        case FieldKind::Binding:
            return v.Binding(*static_cast<zs::Binding*>(value));
        case FieldKind::Custom:
            return v.Custom(value, *type.custom);
    }
}

void VisitField(void* owner, const FieldInfo& field, FieldVisitor& v) {
    // Enums branch off here because their names belong to the single field, while the FieldType is
    // shared by all enum fields.
    void* value = field.Address(owner);
    if (field.type->kind == FieldKind::Enum)
        v.Enum(value, *field.enumInfo);
    else
        VisitValue(value, *field.type, v);
}

void TypeInfo::RemapRefs(Component& c, const RemapFn& map) const {
    Remapper remap(map);
    // The accessors were registered with Component as the owner, so the void pointer has to be
    // made from a Component and not from the derived type.
    for (const FieldInfo& f : fields)
        if (f.MayHoldRefs()) VisitField(static_cast<void*>(&c), f, remap);
}

// ---- enums and records ------------------------------------------------------------------------

const char* EnumInfo::NameOf(int v) const {
    // If two names share a value, the first one listed is returned. The pointer belongs to `names`
    // and lasts as long as that entry.
    for (auto& [n, e] : names)
        if (e == v) return n.c_str();
    return nullptr;
}

std::string EnumInfo::Names() const {
    std::string all;
    for (auto& [n, e] : names) all += (all.empty() ? "" : ", ") + n;
    return all;
}

void internal::FinishRecord(RecordInfo& info) {
    // Has to run after Describe has listed the fields, because the result is cached and not worked
    // out again. One field that may hold a reference is enough to set it.
    info.mayHoldRefs = false;
    for (const FieldInfo& f : info.fields) info.mayHoldRefs = info.mayHoldRefs || f.MayHoldRefs();
}

const FieldInfo* RecordInfo::Find(std::string_view name) const {
    for (auto& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

bool RecordInfo::IsKey(std::string_view name) const {
    // Own keys count as known although Find returns null for them, so a null from Find alone does
    // not prove a key unknown.
    if (Find(name)) return true;
    for (auto& k : ownKeys)
        if (k == name) return true;
    return false;
}

std::string RecordInfo::Keys() const {
    std::string all;
    for (auto& f : fields) all += (all.empty() ? "" : ", ") + f.name;
    for (auto& k : ownKeys) all += (all.empty() ? "" : ", ") + k;
    return all;
}

std::string RecordInfo::Message(RecordProblem p, std::string_view key) const {
    // A registered message function words all problems itself; the defaults below are not
    // consulted, even if it returns an empty string.
    if (message) return message(*this, p, key);
    switch (p) {
        case RecordProblem::NotAnObject:
            return "expected " + what + " {" + Keys() + "}";
        case RecordProblem::UnknownKey:
            return "unknown key '" + std::string(key) + "' in " + what + " (expected " + Keys() + ")";
        case RecordProblem::MissingKey:
            return what + " needs '" + std::string(key) + "'";
    }
    return {};
}

// ---- bindings ---------------------------------------------------------------------------------

void Binding::Invoke() const {
    // An unset binding is silently ignored, whereas a set one whose component cannot be found logs
    // an error.
    if (!type || !op) return;
    GameObject* g = target.get();
    Component* c = g ? type->findOn(*g) : nullptr;
    if (!c) {
        // The target's own scene is preferred for the log, then the current one. With neither, the
        // error is dropped.
        Scene* scene = g && g->scene() ? g->scene() : (Scene::HasCurrent() ? &Scene::Current() : nullptr);
        if (scene) scene->log().Error("binding target missing for " + Describe());
        return;
    }
    // Call casts the component without a check, so `op` must come from the same TypeInfo whose
    // findOn produced `c`.
    op->Call(*c, arg, arg2);
}

std::string Binding::Describe() const {
    // Works for half-filled bindings too, since error messages need it: a missing type or
    // operation shows as "?".
    std::string s = (type ? type->name : "?") + "." + (op ? op->name : "?");
    if (GameObject* g = target.get()) s += " on '" + g->name() + "'";
    return s;
}

}  // namespace zs
