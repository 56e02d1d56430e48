/*
 * Reads JSON into typed fields in place. ReadRecord checks an object's keys and passes each field
 * to ReadField, which makes a Reader for VisitValue to call back by type; lists and records
 * recurse along the same route. Mismatches go to LoadContext::Fail, and the code after such a call
 * relies on it not returning. Clips and references are looked up in deferred steps that hold the
 * field's address, so the memory being filled must stay where it is until those have run.
 */
#include "platform/content/FieldReader.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/audio/Audio.h"
#include "platform/content/Assets.h"
#include "platform/core/Binding.h"
#include "platform/physics/PhysicsWorld.h"

namespace zs {

namespace {

using nlohmann::json;

// The map is made on first use, so a reader can be registered before this file's own statics would
// be ready. Kinds are told apart by address, so a kind must be one object shared by all its users.
std::map<const CustomKind*, CustomReader>& CustomReaders() {
    static std::map<const CustomKind*, CustomReader> readers;
    return readers;
}

// Sixteen significant digits print integer limits in full, such as 2147483647, and the longest
// result still fits the buffer.
std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.16g", v);
    return buf;
}

// ---- module value types read here, since content sits above their modules -------------------

void ReadClip(LoadContext& ctx, void* value, const json& j) {
    ClipRef& v = *static_cast<ClipRef*>(value);
    if (j.is_null()) {
        v.reset();
        return;
    }
    if (!j.is_string()) ctx.Fail("expected a clip name");
    // The name is copied into the step, but `v` and `ctx` are held by reference and must outlive
    // it.
    ctx.Defer([&v, name = j.get<std::string>(), &ctx] {
        v = ctx.assets().FindClip(name);
        if (!v) ctx.Fail("unknown clip '" + name + "'");
    });
}

void ReadLayerMask(LoadContext& ctx, void* value, const json& j) {
    LayerMask& v = *static_cast<LayerMask*>(value);
    if (!j.is_array()) ctx.Fail("expected a list of layer names");
    const PhysicsWorld* physics = ctx.physics();
    uint32_t bits = 0;
    for (size_t i = 0; i < j.size(); ++i) {
        LoadPathScope at(ctx, "[" + std::to_string(i) + "]");
        if (!j[i].is_string()) ctx.Fail("expected a layer name");
        const std::string name = j[i].get<std::string>();
        // Without a physics world each name counts as unknown, while an empty list still reads as
        // an empty mask.
        const int layer = physics ? physics->NameToLayer(name) : -1;
        if (layer < 0) ctx.Fail("unknown layer '" + name + "'");
        // Layers 0 and 3 give 1 | 8 = 9; naming a layer twice changes nothing.
        bits |= 1u << layer;
    }
    v = LayerMask(static_cast<int>(bits));
}

// ---- the reader -------------------------------------------------------------------------------

Arg ReadArg(const json& j, ArgKind kind, LoadContext& ctx) {
    switch (kind) {
        case ArgKind::None:
            if (!j.is_null()) ctx.Fail("this operation takes no argument");
            return {};
        case ArgKind::Bool:
            if (!j.is_boolean()) ctx.Fail("this operation takes a true/false argument");
            return j.get<bool>();
        case ArgKind::Int:
            if (!j.is_number_integer() || j.get<long long>() < INT_MIN || j.get<long long>() > INT_MAX)
                ctx.Fail("this operation takes an integer argument");
            return j.get<int>();
        case ArgKind::Float: {
            if (!j.is_number()) ctx.Fail("this operation takes a number argument");
            const double d = j.get<double>();
            // Tested after narrowing: 1e300 is finite as a double but not as a float.
            if (!std::isfinite(static_cast<float>(d))) ctx.Fail("this operation takes a number argument");
            return static_cast<float>(d);
        }
        case ArgKind::String:
            if (!j.is_string()) ctx.Fail("this operation takes a string argument");
            return j.get<std::string>();
    }
    return {};
}

// `j_` is the value the next callback reads. List and Binding point it at a nested value while
// they go down and put it back afterwards. The limits stay the same throughout, so the numbers in
// a list are held to the limits of the list's own field.
class Reader final : public FieldVisitor {
  public:
    Reader(LoadContext& ctx, const json& j, const NumberLimits& limits)
        : ctx_(ctx), j_(&j), limits_(limits) {}

    void Bool(bool& v) override {
        if (!j_->is_boolean()) ctx_.Fail("expected true or false");
        v = j_->get<bool>();
    }
    void Int(int& v) override {
        // 3.0 is refused too, since the JSON library holds it as a floating-point number.
        if (!j_->is_number_integer()) ctx_.Fail("expected an integer");
        // The field's limits are narrowed to the range of int, which keeps the cast at the end
        // within what int can hold.
        const double lo = std::max(limits_.min, static_cast<double>(INT_MIN));
        const double hi = std::min(limits_.max, static_cast<double>(INT_MAX));
        // Large positive values are read as unsigned; as long long, 18446744073709551615 would
        // turn into -1 and could pass the range check.
        const double d = j_->is_number_unsigned() ? static_cast<double>(j_->get<unsigned long long>())
                                                  : static_cast<double>(j_->get<long long>());
        if (d < lo || d > hi)
            ctx_.Fail("out of range: expected an integer from " + Number(lo) + " to " + Number(hi));
        v = static_cast<int>(d);
    }
    void Float(float& v) override { v = static_cast<float>(ReadNumber(*j_)); }
    void Double(double& v) override { v = ReadNumber(*j_); }
    void String(std::string& v) override {
        if (!j_->is_string()) ctx_.Fail("expected a string");
        v = j_->get<std::string>();
    }
    void Vector(Vec2& v) override {
        const json& j = *j_;
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            ctx_.Fail("expected [x, y]");
        v = {static_cast<float>(ReadNumber(j[0])), static_cast<float>(ReadNumber(j[1]))};
    }
    void Colour(Color& v) override {
        const json& j = *j_;
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            Color c;
            // Parsed into a temporary, so a bad string leaves the field's old colour alone.
            if (ParseColor(s, c)) {
                v = c;
                return;
            }
            ctx_.Fail("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
        }
        if (!j.is_array() || (j.size() != 3 && j.size() != 4))
            ctx_.Fail("expected a colour \"#rrggbb\" or [r, g, b, a]");
        for (auto& e : j)
            if (!e.is_number()) ctx_.Fail("expected a colour \"#rrggbb\" or [r, g, b, a]");
        // Alpha starts at 1, so [1, 0.5, 0] becomes {1, 0.5, 0, 1}.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) c[i] = static_cast<float>(ReadNumber(j[i]));
        v = {c[0], c[1], c[2], c[3]};
    }
    void Enum(void* value, const EnumInfo& info) override {
        if (j_->is_string()) {
            const std::string name = j_->get<std::string>();
            for (auto& [n, e] : info.names)
                if (n == name) {
                    info.set(value, e);
                    return;
                }
            // A string that matches no name gets the message that quotes it, if the enum says what
            // it describes; other input falls through to the plain list of names.
            if (!info.what.empty())
                ctx_.Fail("unknown " + info.what + " '" + name + "' (expected " + info.Names() + ")");
        }
        ctx_.Fail("expected one of: " + info.Names());
    }
    void Reference(void* ref, const RefInfo& info) override {
        const json& j = *j_;
        if (j.is_null()) {
            info.set(ref, nullptr);
            return;
        }
        if (!j.is_object() || (!j.contains("ref") && !j.contains("template")))
            ctx_.Fail("expected a reference {\"ref\": path} or {\"template\": name}");
        LoadContext& ctx = ctx_;
        // The JSON is copied into the step, since `j_` moves on, but `ref` and `info` are kept as
        // addresses. A path that resolves to no object sets the reference to null here.
        ctx_.Defer([ref, &info, j, &ctx] {
            GameObject* g = ctx.ResolveObject(j);
            if (!g) {
                info.set(ref, nullptr);
                return;
            }
            Object* target = info.resolve(*g);
            if (!target &&
                g->pendingBuild()) {  // a template built on first use: its components are needed now
                // Building waits until the first lookup finds nothing, so a reference that
                // resolves without it leaves the template pending.
                g->EnsureBuilt();
                target = info.resolve(*g);
            }
            if (!target) ctx.Fail("object '" + g->name() + "' has no component of the referenced type");
            info.set(ref, target);
        });
    }
    void List(void* list, const ListInfo& info) override {
        const json& j = *j_;
        if (!j.is_array()) ctx_.Fail("expected a list");
        info.resize(list, j.size());  // sized once: deferred readers keep pointers to the elements
        const FieldType& element = info.element();
        for (size_t i = 0; i < j.size(); ++i) {
            LoadPathScope at(ctx_, "[" + std::to_string(i) + "]");
            // VisitValue calls back into this same reader, so `j_` must point at the element
            // before each call.
            j_ = &j[i];
            VisitValue(info.at(list, i), element, *this);
        }
        j_ = &j;
    }
    // ReadRecord makes a new Reader for each field, so the limits held here do not reach into the
    // record.
    void Record(void* record, const RecordInfo& info) override { ReadRecord(ctx_, record, info, *j_); }
    void Binding(zs::Binding& b) override {
        const json& j = *j_;
        if (!j.is_object() || !j.contains("component") || !j.contains("op") || !j["component"].is_string() ||
            !j["op"].is_string())
            ctx_.Fail(
                "expected a binding {\"component\": type, \"op\": name, \"target\"?: ref, \"arg\"?: value}");
        // Optional keys are checked as well, so a misspelt "target" fails instead of quietly
        // binding to the current object.
        for (auto& [k, _] : j.items())
            if (k != "component" && k != "op" && k != "target" && k != "arg")
                ctx_.Fail("unknown binding key '" + k + "'");
        const std::string type = j["component"].get<std::string>();
        const std::string op = j["op"].get<std::string>();
        b.type = Registry::Instance().Find(type);
        if (!b.type) ctx_.Fail("unknown component type '" + type + "'");
        // Operations belong to a type, so the type has to be found first.
        b.op = b.type->FindOp(op);
        if (!b.op) ctx_.Fail("component '" + type + "' has no operation '" + op + "'");
        {
            LoadPathScope at(ctx_, "arg");
            // For GenerateImpulseWithForce, "arg": 2 becomes the float 2; a missing "arg" becomes
            // null and is refused.
            const json arg = j.contains("arg") ? j["arg"] : json();
            if (b.op->arg2 != ArgKind::None) {
                if (!arg.is_array() || arg.size() != 2)
                    ctx_.Fail("this operation takes two arguments: [a, b]");
                b.arg = ReadArg(arg[0], b.op->arg, ctx_);
                b.arg2 = ReadArg(arg[1], b.op->arg2, ctx_);
            } else {
                b.arg = ReadArg(arg, b.op->arg, ctx_);
            }
        }
        if (j.contains("target")) {
            LoadPathScope at(ctx_, "target");
            j_ = &j["target"];
            // Reference copies the JSON it needs, so `j_` can go back at once, but the binding
            // itself must not move before the deferred step fills in its target.
            Reference(&b.target, *FieldTypeOf<Ref<GameObject>>::Get().ref);
            j_ = &j;
        } else {
            b.target = Ref<GameObject>(ctx_.currentObject());
        }
    }
    void Custom(void* value, const CustomKind& kind) override {
        // These two kinds are tested before the table, so a reader registered for either of them
        // is not called.
        if (&kind == &CustomFieldTraits<ClipRef>::kind) return ReadClip(ctx_, value, *j_);
        if (&kind == &CustomFieldTraits<LayerMask>::kind) return ReadLayerMask(ctx_, value, *j_);
        auto it = CustomReaders().find(&kind);
        if (it == CustomReaders().end()) ctx_.Fail(std::string("no reader for a ") + kind.name);
        it->second(ctx_, value, *j_);
    }

  private:
    double ReadNumber(const json& j) {
        if (!j.is_number()) ctx_.Fail("expected a number");
        const double d = j.get<double>();
        // Limits come first: a double in range may still overflow a float, but not within them.
        if (!std::isfinite(d) || d < limits_.min || d > limits_.max || !std::isfinite(static_cast<float>(d)))
            ctx_.Fail("out of range: expected a number from " + Number(limits_.min) + " to " +
                      Number(limits_.max));
        return d;
    }
    LoadContext& ctx_;
    const json* j_;
    NumberLimits limits_;
};

/// A keyed list written as one object: {"Spread": "6", ...} for [{key, value}, ...].
void ReadKeyedList(LoadContext& ctx, void* list, const FieldInfo& field, const json& j) {
    const ListInfo& info = *field.type->list;
    if (info.element().kind != FieldKind::Record || info.element().record().fields.size() < 2)
        ctx.Fail("field '" + field.name + "' cannot be written as an object");
    const RecordInfo& rec = info.element().record();
    // Sized before any element is read, because deferred steps may keep addresses inside the
    // elements.
    info.resize(list, j.size());
    size_t i = 0;
    for (auto& [k, v] : j.items()) {
        void* element = info.at(list, i++);
        LoadPathScope at(ctx, k);
        // The key is wrapped as a JSON string, so the first field must be of a type that reads
        // from one.
        ReadValue(ctx, rec.fields[0].Address(element), *rec.fields[0].type, json(k), rec.fields[0].limits);
        ReadField(ctx, element, rec.fields[1], v);
    }
}

}  // namespace

// Registering a kind again replaces its earlier reader.
void SetCustomReader(const CustomKind& kind, CustomReader reader) { CustomReaders()[&kind] = reader; }

void ReadValue(LoadContext& ctx, void* value, const FieldType& type, const json& j,
               const NumberLimits& limits) {
    Reader r(ctx, j, limits);
    VisitValue(value, type, r);
}

void ReadField(LoadContext& ctx, void* owner, const FieldInfo& field, const json& j) {
    void* value = field.Address(owner);
    // A keyed list may also be written as a plain array, which falls through to Reader::List.
    if (field.keyed && j.is_object() && field.type->kind == FieldKind::List)
        return ReadKeyedList(ctx, value, field, j);
    Reader r(ctx, j, field.limits);
    // The names of an enum are held by the field and not by its type, so VisitValue could not pass
    // them on.
    if (field.type->kind == FieldKind::Enum)
        r.Enum(value, *field.enumInfo);
    else
        VisitValue(value, *field.type, r);
}

void ReadRecord(LoadContext& ctx, void* record, const RecordInfo& info, const json& j) {
    if (!j.is_object()) ctx.Fail(info.Message(RecordProblem::NotAnObject));
    // Keys are checked before any field is written, so an unknown one fails with the record still
    // untouched.
    for (auto& [key, value] : j.items()) {
        if (info.IsKey(key)) continue;
        LoadPathScope at(ctx, key);
        ctx.Fail(info.Message(RecordProblem::UnknownKey, key));
    }
    // Fields are read in the order the record declares them, not in that of the JSON. An optional
    // field that is absent keeps the value it had.
    for (const FieldInfo& f : info.fields) {
        auto it = j.find(f.name);
        if (it == j.end()) {
            if (f.required) ctx.Fail(info.Message(RecordProblem::MissingKey, f.name));
            continue;
        }
        LoadPathScope at(ctx, f.name);
        ReadField(ctx, record, f, *it);
    }
    // Runs once the fields are read, so it can compare them with each other, but deferred clips
    // and references may still be unset.
    if (std::string why = info.Check(record); !why.empty()) ctx.Fail(why);
}

}  // namespace zs
