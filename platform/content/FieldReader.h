#pragma once
// Reading authored values from JSON into described fields (platform/core/Field.h). The content
// loader reads every component field, nested record and override through these, so a value reads
// the same wherever it is written, and its errors say the same.
//
// Value forms (see docs/content-format.md): bool, integer, number, string; [x, y]; colours
// "#rrggbb", "#rrggbbaa" or [r, g, b, a]; enumerations by name; references {"ref": path},
// {"template": name} or null; lists as arrays; records as objects; bindings; clip names; layer
// masks as lists of layer names.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/content/LoadError.h"
#include "platform/core/Field.h"
#include "platform/core/Record.h"

namespace zs {

class Assets;
class PhysicsWorld;

/// What a field reader may ask of whoever reads content.
class LoadContext {
  public:
    virtual ~LoadContext() = default;
    /// Stops loading with "file: path: message" for the value being read.
    [[noreturn]] virtual void Fail(const std::string& message) = 0;
    /// Runs `fn` once the object tree being read is complete (reference resolution). Inside it,
    /// Fail reports the path at which `Defer` was called.
    virtual void Defer(std::function<void()> fn) = 0;
    /// Resolves a reference value: {"ref": "path/in/this/tree"} ("" or "." is the root),
    /// {"template": "Name"}, or null. Call only inside a deferred function. Fails when missing.
    virtual GameObject* ResolveObject(const nlohmann::json& reference) = 0;
    virtual Assets& assets() = 0;
    /// The layers that layer masks name; null when there are none to name.
    virtual const PhysicsWorld* physics() { return nullptr; }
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

/// Reads `j` into the value at `value`, described by `type`. Every number must be finite and lie
/// within `limits` (also inside lists and vectors). Enumerations need their field: use ReadField.
void ReadValue(LoadContext& ctx, void* value, const FieldType& type, const nlohmann::json& j,
               const NumberLimits& limits = {});
template <class V>
void ReadValue(LoadContext& ctx, V& value, const nlohmann::json& j) {
    ReadValue(ctx, &value, FieldTypeOf<V>::Get(), j);
}
/// Reads one field of `owner` (a Component* for a component's fields, the record itself for a
/// record's). The caller names the key in the path.
void ReadField(LoadContext& ctx, void* owner, const FieldInfo& field, const nlohmann::json& j);
/// Reads a whole record: every key must be one of its fields (or its own keys, which are left to
/// the caller), required keys must be there, and its check must pass.
void ReadRecord(LoadContext& ctx, void* record, const RecordInfo& info, const nlohmann::json& j);
template <class U>
void ReadRecord(LoadContext& ctx, U& record, const nlohmann::json& j) {
    ReadRecord(ctx, &record, RecordOf<U>(), j);
}

/// Reads values of a module's own type (see CustomKind). Clip names and layer masks are built in.
using CustomReader = void (*)(LoadContext& ctx, void* value, const nlohmann::json& j);
void SetCustomReader(const CustomKind& kind, CustomReader reader);

}  // namespace zs
