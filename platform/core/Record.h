#pragma once
// Nested authored records (animator states, timeline signals, firearm parameters ...): one field
// list per record type, written beside the type like a component's registration. The list gives
// reading (required and optional keys; an unknown key is an error naming the known ones), the
// remapping of references on copy and writing.
//
//   // Animator.h
//   template <> struct RecordTraits<AnimatorState> { static void Describe(RecordBuilder<AnimatorState>& r);
//   };
//   // Animator.cpp
//   void RecordTraits<AnimatorState>::Describe(RecordBuilder<AnimatorState>& r) {
//       r.What("a state").Required("name", &AnimatorState::name).Field("length", &AnimatorState::length)
//           .Check([](const AnimatorState& s) { return s.length < 0 ? "..." : std::string(); });
//   }
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Field.h"

namespace zs {

/// What went wrong with a record's keys, for its messages.
enum class RecordProblem { NotAnObject, UnknownKey, MissingKey };

struct RecordInfo {
    /// Names the record in messages: "a state", "an activation track".
    std::string what;
    std::vector<FieldInfo> fields;
    /// Keys that belong to the record but are read by its owner, not by the field list.
    std::vector<std::string> ownKeys;
    std::vector<std::unique_ptr<EnumInfo>> enums;
    /// After reading: "" or the reason the record is refused.
    std::string (*check)(const void* record, void (*fn)()) = nullptr;
    void (*checkFn)() = nullptr;
    /// Words a problem; the default says "unknown key 'k' in a state (expected a, b)",
    /// "a state needs 'k'" and "expected a state {a, b}".
    std::string (*message)(const RecordInfo& r, RecordProblem p, std::string_view key) = nullptr;
    bool mayHoldRefs = false;

    const FieldInfo* Find(std::string_view name) const;
    bool IsKey(std::string_view name) const;
    /// Every key, in order: "name, length, loop, events".
    std::string Keys() const;
    std::string Message(RecordProblem p, std::string_view key = {}) const;
    /// "" or why `record` is refused.
    std::string Check(const void* record) const { return check ? check(record, checkFn) : std::string(); }
};

template <class U>
class RecordBuilder {
  public:
    explicit RecordBuilder(RecordInfo& info) : info_(info) {}

    RecordBuilder& What(std::string_view what) {
        info_.what = what;
        return *this;
    }
    /// An optional key.
    template <class M>
    RecordBuilder& Field(std::string_view name, M U::*member) {
        internal::AddField(info_.fields, name, FieldTypeOf<M>::Get(), &internal::MemberAddress<U, U, U, M>,
                           MemberSlot::Of(member));
        return *this;
    }
    /// A key that must be given.
    template <class M>
    RecordBuilder& Required(std::string_view name, M U::*member) {
        Field(name, member);
        info_.fields.back().required = true;
        return *this;
    }
    /// An enumeration read from its names; `what` names it in messages ("condition mode").
    template <class E>
    requires std::is_enum_v<E> RecordBuilder& Enum(std::string_view name, E U::*member,
                                                   std::initializer_list<std::pair<const char*, E>> names,
                                                   std::string_view what = {}) {
        internal::AddEnumNames(
            internal::AddEnumField(info_.fields, info_.enums, name, &internal::MemberAddress<U, U, U, E>,
                                   MemberSlot::Of(member), &internal::EnumGet<E>, &internal::EnumSet<E>,
                                   what),
            names);
        return *this;
    }
    /// Numbers of the last field (and of its lists and vectors) must lie in [min, max].
    RecordBuilder& Limits(double min, double max) {
        info_.fields.back().limits = {min, max};
        return *this;
    }
    /// The last field, a list of two-field records, may also be written as one object whose keys
    /// give the first field and whose values give the second.
    RecordBuilder& Keyed() {
        info_.fields.back().keyed = true;
        return *this;
    }
    /// A key the record's owner reads itself.
    RecordBuilder& Own(std::string_view key) {
        info_.ownKeys.emplace_back(key);
        return *this;
    }
    /// Run after reading; returns "" or the reason the record is refused.
    RecordBuilder& Check(std::string (*fn)(const U&)) {
        info_.checkFn = reinterpret_cast<void (*)()>(fn);
        info_.check = [](const void* rec, void (*f)()) {
            return reinterpret_cast<std::string (*)(const U&)>(f)(*static_cast<const U*>(rec));
        };
        return *this;
    }
    RecordBuilder& Messages(std::string (*fn)(const RecordInfo&, RecordProblem, std::string_view)) {
        info_.message = fn;
        return *this;
    }

  private:
    RecordInfo& info_;
};

namespace internal {
void FinishRecord(RecordInfo& info);

template <class U>
const RecordInfo& RecordOf() {
    static const RecordInfo info = [] {
        RecordInfo r;
        RecordBuilder<U> b(r);
        RecordTraits<U>::Describe(b);
        FinishRecord(r);
        return r;
    }();
    return info;
}
}  // namespace internal

/// The description of record type U.
template <class U>
const RecordInfo& RecordOf() {
    return internal::RecordOf<U>();
}

}  // namespace zs
