#pragma once
// Reading of small authored records (states, tracks, signals) nested inside component fields:
// every key must be known, values go through the usual field traits.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/content/Registry.h"

namespace zs::internal {

class StructReader {
  public:
    /// Fails unless `j` is an object whose keys are all in `keys`. `what` names the record in
    /// messages ("a state", "a signal").
    StructReader(const nlohmann::json& j, LoadContext& ctx, std::string what,
                 std::initializer_list<std::string_view> keys)
        : j_(j), ctx_(ctx), what_(std::move(what)) {
        std::string all;
        for (auto k : keys) all += (all.empty() ? "" : ", ") + std::string(k);
        if (!j.is_object()) ctx.Fail("expected " + what_ + " {" + all + "}");
        for (auto& [k, _] : j.items()) {
            bool known = false;
            for (auto key : keys) known = known || key == k;
            if (!known) ctx.Fail("unknown key '" + k + "' in " + what_ + " (expected " + all + ")");
        }
    }

    /// Reads `key` into `v` when present; returns whether it was.
    template <class V>
    bool Read(std::string_view key, V& v) {
        auto it = j_.find(std::string(key));
        if (it == j_.end()) return false;
        FieldTraits<V>::Load(v, *it, ctx_);
        return true;
    }
    template <class V>
    void Require(std::string_view key, V& v) {
        if (!Read(key, v)) ctx_.Fail(what_ + " needs '" + std::string(key) + "'");
    }
    LoadContext& ctx() { return ctx_; }

  private:
    const nlohmann::json& j_;
    LoadContext& ctx_;
    std::string what_;
};

}  // namespace zs::internal
