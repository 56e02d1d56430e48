#pragma once
// Writing described values back as content JSON: the inverse of FieldReader, for tools and tests
// (a value written and read again is the same value).
#include <nlohmann/json.hpp>

#include "platform/core/Field.h"
#include "platform/core/Record.h"

namespace zs {

class Component;
class GameObject;
class PhysicsWorld;

/// Where written references point from: objects inside `root` are written as {"ref": path},
/// template roots as {"template": name}, anything else as null. Layer masks are written with the
/// layer names of `physics`.
struct WriteContext {
    const GameObject* root = nullptr;
    const PhysicsWorld* physics = nullptr;
};

nlohmann::json WriteValue(const void* value, const FieldType& type, const WriteContext& ctx);
nlohmann::json WriteField(const void* owner, const FieldInfo& field, const WriteContext& ctx);
nlohmann::json WriteRecord(const void* record, const RecordInfo& info, const WriteContext& ctx);
/// {"type": name, every registered field ..., "enabled": false when it is off}; null for a
/// component of an unregistered type.
nlohmann::json WriteComponent(const Component& c, const WriteContext& ctx);
/// The object tree in the content form; references point into `object` itself.
nlohmann::json WriteObject(const GameObject& object, const PhysicsWorld* physics);

}  // namespace zs
