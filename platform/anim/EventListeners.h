#pragma once
// Code listeners for named animation events, shared by the animator and skeleton tracks.
// Removal only clears an entry, so a listener may remove itself (or another) while events are
// being delivered; cleared entries are dropped by Compact between deliveries. Delivering allocates
// nothing: each listener is held once and shared by the copy a delivery keeps while it runs.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zs {

class EventListeners {
  public:
    using Fn = std::function<void(const std::string& event)>;

    /// Returns an id for Remove.
    int Add(Fn fn) {
        entries_.push_back({next_, fn ? std::make_shared<const Fn>(std::move(fn)) : nullptr});
        return next_++;
    }
    void Remove(int id) {
        for (auto& e : entries_)
            if (e.id == id) e.fn = nullptr;
    }
    /// Calls every listener, in the order added; one added during delivery is called as well.
    void Notify(const std::string& event) const {
        for (size_t i = 0; i < entries_.size(); ++i) {
            const std::shared_ptr<const Fn> fn = entries_[i].fn;  // kept: the listener may remove itself
            if (fn) (*fn)(event);
        }
    }
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
    }

  private:
    struct Entry {
        int id;
        std::shared_ptr<const Fn> fn;
    };
    std::vector<Entry> entries_;
    int next_ = 1;
};

}  // namespace zs
