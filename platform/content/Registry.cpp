/*
 * Looks up registered component types by name or C++ type, and turns JSON values into colours and
 * bindings. A binding is resolved to its type and operation while loading, so a wrong name or
 * argument kind stops the load, but its target object may be filled in later by a deferred step.
 * Invoke then finds the component on the target at call time and passes it the stored arguments.
 * Types must be registered before content that names them is read.
 */
#include "platform/content/Registry.h"

#include "platform/content/PlatformTypes.h"
#include "platform/core/Engine.h"

namespace zs {

Registry& Registry::Instance() {
    static Registry r;
    return r;
}

const TypeInfo* Registry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Find(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}

void Registry::RegisterPlatform() {
    static bool done = false;
    if (done) return;
    // Set before the modules register, so a nested call returns at once instead of adding the
    // types twice.
    done = true;
    Registry& r = Instance();
    RegisterPhysicsTypes(r);
    RegisterUiTypes(r);
    RegisterAnimTypes(r);
    RegisterCameraTypes(r);
    RegisterAudioTypes(r);
    RegisterRenderTypes(r);
    RegisterRigTypes(r);
}

// The result points into the fields vector, so adding another field to this type may invalidate
// it.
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

void TypeInfo::RemapRefs(Component& c, const RemapFn& map) const {
    for (auto& f : fields)
        if (f.remap) f.remap(c, map);
}

void FieldTraits<Color>::Load(Color& v, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s.size() == 7 || s.size() == 9) {
            if (s[0] == '#') {
                // Reads two hex digits at i and scales them to 0..1: "#ff8000" gives 1, 128/255
                // (about 0.502) and 0, with alpha 1 as there is no fourth pair.
                auto hex = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.f; };
                try {
                    v = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.f};
                    // stoi throws on a pair it can't convert; the catch swallows that so control
                    // reaches Fail below, which adds the file and path.
                    return;
                } catch (...) {
                }
            }
        }
        ctx.Fail("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        ctx.Fail("expected a colour \"#rrggbb\" or [r, g, b, a]");
    for (auto& e : j)
        if (!e.is_number()) ctx.Fail("expected a colour \"#rrggbb\" or [r, g, b, a]");
    // Array numbers are taken as they stand, neither scaled from 0..255 nor clamped.
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.f};
}

namespace {
// Stores the variant alternative that matches the operation's kind, which ArgAs later looks for. A
// whole number such as 3 is accepted for Float and held as 3.0f, but 1.5 is refused for Int.
Arg ReadArg(const nlohmann::json& j, ArgKind kind, LoadContext& ctx) {
    switch (kind) {
        case ArgKind::None:
            if (!j.is_null()) ctx.Fail("this operation takes no argument");
            return {};
        case ArgKind::Bool:
            if (!j.is_boolean()) ctx.Fail("this operation takes a true/false argument");
            return j.get<bool>();
        case ArgKind::Int:
            if (!j.is_number_integer()) ctx.Fail("this operation takes an integer argument");
            return j.get<int>();
        case ArgKind::Float:
            if (!j.is_number()) ctx.Fail("this operation takes a number argument");
            return j.get<float>();
        case ArgKind::String:
            if (!j.is_string()) ctx.Fail("this operation takes a string argument");
            return j.get<std::string>();
    }
    return {};
}
}  // namespace

void FieldTraits<Binding>::Load(Binding& b, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("component") || !j.contains("op") || !j["component"].is_string() ||
        !j["op"].is_string())
        ctx.Fail("expected a binding {\"component\": type, \"op\": name, \"target\"?: ref, \"arg\"?: value}");
    for (auto& [k, _] : j.items())
        if (k != "component" && k != "op" && k != "target" && k != "arg")
            ctx.Fail("unknown binding key '" + k + "'");
    const std::string type = j["component"].get<std::string>();
    const std::string op = j["op"].get<std::string>();
    b.type = Registry::Instance().Find(type);
    if (!b.type) ctx.Fail("unknown component type '" + type + "'");
    // Points into the type's ops vector, so all its operations must be registered before bindings
    // are loaded.
    b.op = b.type->FindOp(op);
    if (!b.op) ctx.Fail("component '" + type + "' has no operation '" + op + "'");
    {
        LoadPathScope at(ctx, "arg");
        // A missing "arg" becomes null, which ReadArg accepts only for an operation without an
        // argument.
        const nlohmann::json arg = j.contains("arg") ? j["arg"] : nlohmann::json();
        if (b.op->arg2 != ArgKind::None) {
            if (!arg.is_array() || arg.size() != 2) ctx.Fail("this operation takes two arguments: [a, b]");
            b.arg = ReadArg(arg[0], b.op->arg, ctx);
            b.arg2 = ReadArg(arg[1], b.op->arg2, ctx);
        } else {
            b.arg = ReadArg(arg, b.op->arg, ctx);
        }
    }
    if (j.contains("target")) {
        LoadPathScope at(ctx, "target");
        // A non-null target is resolved in a deferred call that keeps a reference to b.target, so
        // the binding must not move until then.
        FieldTraits<Ref<GameObject>>::Load(b.target, j["target"], ctx);
    } else {
        b.target = Ref<GameObject>(ctx.currentObject());
    }
}

void Binding::Invoke() const {
    // A binding that was never loaded does nothing and logs nothing.
    if (!type || !op) return;
    GameObject* g = target.get();
    Component* c = g ? type->findOn(*g) : nullptr;
    if (!c) {
        if (Engine::HasCurrent()) Engine::Current().log().Error("binding target missing for " + Describe());
        return;
    }
    // call2 is set only for two-argument operations; their plain call would replace the second
    // argument with a default value.
    if (op->call2)
        op->call2(*c, arg, arg2);
    else
        op->call(*c, arg);
}

std::string Binding::Describe() const {
    std::string s = (type ? type->name : "?") + "." + (op ? op->name : "?");
    if (GameObject* g = target.get()) s += " on '" + g->name() + "'";
    return s;
}

}  // namespace zs
