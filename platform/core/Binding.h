#pragma once
// A call bound in content: an operation of a component on a target object.
#include <string>

#include "platform/core/Field.h"
#include "platform/core/Registry.h"

namespace zs {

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
struct FieldTypeOf<Binding> {
    static const FieldType& Get() { return internal::PlainType<FieldKind::Binding>(); }
};

}  // namespace zs
