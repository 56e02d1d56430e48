/*
 * Turns live objects, components and values into content JSON by walking their field descriptions
 * with a visitor. WriteObject descends the object tree and calls WriteComponent on the way, which
 * goes through WriteField to a Writer; lists and records recurse through WriteValue and
 * WriteRecord, with a fresh Writer for each nested value. One WriteContext is passed down
 * unchanged, so references at whatever depth are written relative to the same root.
 */
#include "platform/content/FieldWriter.h"

#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Binding.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace zs {

namespace {

using nlohmann::json;

// An alternative other than these four is written as null.
json ArgJson(const Arg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return nullptr;
}

// Climbs from `target` to the context's root, then joins the names passed from the top down,
// leaving out the root's own. For root > Body > Arm the chain is Arm, Body, root and the path is
// "Body/Arm"; the root itself gives an empty path.
json RefJson(const GameObject* target, const WriteContext& ctx) {
    if (!target) return nullptr;
    std::vector<const GameObject*> chain;
    for (const GameObject* g = target; g; g = g->parent()) {
        chain.push_back(g);
        if (g == ctx.root) {
            std::string path;
            for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it)
                path += (path.empty() ? "" : "/") + (*it)->name();
            return {{"ref", path}};
        }
    }
    // Reached when the climb never met the root. Only a top template object can be named from
    // outside; a reference to another outside object is lost as null.
    if (target->isTemplate() && !target->parent()) return {{"template", target->name()}};
    return nullptr;
}

class Writer final : public FieldVisitor {
  public:
    explicit Writer(const WriteContext& ctx) : ctx_(ctx) {}
    json out;

    void Bool(bool& v) override { out = v; }
    void Int(int& v) override { out = v; }
    void Float(float& v) override { out = v; }
    void Double(double& v) override { out = v; }
    void String(std::string& v) override { out = v; }
    void Vector(Vec2& v) override { out = json::array({v.x, v.y}); }
    void Colour(Color& v) override { out = json::array({v.r, v.g, v.b, v.a}); }
    void Enum(void* value, const EnumInfo& info) override {
        // A value that matches no enumerator has no name and becomes null, not a number.
        const char* name = info.NameOf(info.get(value));
        out = name ? json(name) : json(nullptr);
    }
    void Reference(void* ref, const RefInfo& info) override {
        Object* target = info.get(ref);
        // The target may be an object or a component; a component is written as the object it sits
        // on. A null target fails both casts and ends as null.
        const GameObject* g = dynamic_cast<const GameObject*>(target);
        if (!g)
            if (auto* c = dynamic_cast<const Component*>(target)) g = &c->gameObject();
        out = RefJson(g, ctx_);
    }
    void List(void* list, const ListInfo& info) override {
        json arr = json::array();
        const size_t n = info.size(list);
        for (size_t i = 0; i < n; ++i) arr.push_back(WriteValue(info.at(list, i), info.element(), ctx_));
        out = std::move(arr);
    }
    void Record(void* record, const RecordInfo& info) override { out = WriteRecord(record, info, ctx_); }
    void Binding(zs::Binding& b) override {
        if (!b.type || !b.op) {
            out = nullptr;
            return;
        }
        // What is written for `arg` follows what the operation declares, not what the binding
        // holds: two arguments give an array, one the bare value, none no key at all.
        json j = {{"component", b.type->name}, {"op", b.op->name}};
        if (json t = RefJson(b.target.get(), ctx_); !t.is_null()) j["target"] = t;
        if (b.op->arg2 != ArgKind::None)
            j["arg"] = json::array({ArgJson(b.arg), ArgJson(b.arg2)});
        else if (b.op->arg != ArgKind::None)
            j["arg"] = ArgJson(b.arg);
        out = std::move(j);
    }
    void Custom(void* value, const CustomKind& kind) override {
        // Custom kinds are told apart by the address of their `kind` object, so a copy of it would
        // not match.
        if (&kind == &CustomFieldTraits<ClipRef>::kind) {
            const ClipRef& c = *static_cast<const ClipRef*>(value);
            out = c ? json(c->name) : json(nullptr);
        } else if (&kind == &CustomFieldTraits<LayerMask>::kind) {
            const int bits = static_cast<const LayerMask*>(value)->value;
            json names = json::array();
            // A mask of 5 has bits 0 and 2 set and gives the names of layers 0 and 2. The shift is
            // unsigned so that a negative mask does not drag its sign bit along.
            for (int l = 0; l < PhysicsWorld::kMaxLayers; ++l)
                if ((static_cast<unsigned>(bits) >> l) & 1u)
                    names.push_back(ctx_.physics ? ctx_.physics->LayerToName(l) : std::to_string(l));
            out = std::move(names);
        } else {
            out = nullptr;
        }
    }

  private:
    const WriteContext& ctx_;
};

}  // namespace

json WriteValue(const void* value, const FieldType& type, const WriteContext& ctx) {
    Writer w(ctx);
    VisitValue(const_cast<void*>(value), type, w);  // the writer only reads
    // `out` is a member, so it would be copied on return without the move.
    return std::move(w.out);
}

json WriteField(const void* owner, const FieldInfo& field, const WriteContext& ctx) {
    Writer w(ctx);
    VisitField(const_cast<void*>(owner), field, w);
    return std::move(w.out);
}

json WriteRecord(const void* record, const RecordInfo& info, const WriteContext& ctx) {
    json j = json::object();
    for (const FieldInfo& f : info.fields) j[f.name] = WriteField(record, f, ctx);
    return j;
}

json WriteComponent(const Component& c, const WriteContext& ctx) {
    const TypeInfo* type = c.Type();
    if (!type) return nullptr;
    json j = {{"type", type->name}};
    // Field addresses are worked out from a Component pointer, as in the loader, so the base
    // address must be passed here.
    const void* owner = static_cast<const void*>(&c);
    for (const FieldInfo& f : type->fields) j[f.name] = WriteField(owner, f, ctx);
    // A type with its own "enabled" field has already written that key, and the flag must not
    // overwrite it.
    if (!c.enabled() && !type->FindField("enabled")) j["enabled"] = false;
    return j;
}

json WriteObject(const GameObject& object, const PhysicsWorld* physics) {
    const WriteContext ctx{&object, physics};
    struct Local {
        static json Of(const GameObject& g, const WriteContext& ctx) {
            const Transform& t = g.transform();
            json j = {{"name", g.name()}};
            // Tag, layer, active, rotation and scale are written only when they differ from the
            // value tested here; the loader leaves alone what an absent key would set.
            if (g.tag() != "Untagged") j["tag"] = g.tag();
            if (g.layer() != 0)
                j["layer"] = ctx.physics ? ctx.physics->LayerToName(g.layer()) : std::to_string(g.layer());
            if (!g.activeSelf()) j["active"] = false;
            j["position"] = json::array({t.localPosition().x, t.localPosition().y});
            if (t.localRotation() != 0) j["rotation"] = t.localRotation();
            if (t.localScale() != Vec2(1, 1)) j["scale"] = json::array({t.localScale().x, t.localScale().y});
            json comps = json::array();
            for (auto& c : g.components())
                if (json cj = WriteComponent(*c, ctx); !cj.is_null()) comps.push_back(std::move(cj));
            if (!comps.empty()) j["components"] = std::move(comps);
            json kids = json::array();
            for (Transform* child : t.children()) kids.push_back(Of(child->gameObject(), ctx));
            if (!kids.empty()) j["children"] = std::move(kids);
            return j;
        }
    };
    return Local::Of(object, ctx);
}

}  // namespace zs
