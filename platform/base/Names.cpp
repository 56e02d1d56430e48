#include "platform/base/Names.h"

#include <functional>
#include <mutex>
#include <string>
#include <unordered_set>

namespace zs {

namespace {

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct NameTable {
    std::mutex mutex;
    std::unordered_set<std::string, NameHash, std::equal_to<>> names;  // nodes never move
};

NameTable& Table() {
    // Never destroyed: names may be read by objects that outlive static destruction.
    static NameTable* table = new NameTable;
    return *table;
}

}  // namespace

std::string_view InternName(std::string_view name) {
    if (name.empty()) return {};
    NameTable& t = Table();
    const std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.names.find(name);
    if (it == t.names.end()) it = t.names.emplace(name).first;
    return *it;
}

}  // namespace zs
