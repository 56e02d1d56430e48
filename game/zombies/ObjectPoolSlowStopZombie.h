/*
 * Implements a singleton pool of zombie copies once, as a class template, and binds it to two
 * kinds. Each derived class passes itself as Row, which lets the base reach that class's static
 * slot and message strings at compile time. Awake claims the slot and builds the queues; after
 * that the public methods of the derived classes forward to the protected GetRandom, Get and
 * Return.
 */
#pragma once
// The slow and the stop zombie pools: one pattern, one row each (singleton slot, parent object,
// the kind named in their log messages, their operation names). Their copies carry no attributes
// of their own beyond their templates'. They build their queues when they start; nothing in play
// asks them for zombies (the slow and stop spawners make copies of their own templates).
#include <string>
#include <vector>

#include "game/pools/PooledObjectsManager.h"
#include "game/zombies/ZombieQueues.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"

namespace game {

/// `Row` supplies `Slot()`, `kParentName` and `kKind` ("SlowZombie") and `kQueues`
/// ("slowZombiePools"), which the log messages name.
template <class Row>
class TemplatesOnlyZombiePool : public zs::ComponentT<Row> {
  public:
    std::vector<zs::Ref<zs::GameObject>> templates;
    ZombieQueues queues;
    int poolStartSize = 20;
    zs::Ref<zs::GameObject> poolParent;

    TemplatesOnlyZombiePool() = default;
    // Leaves out queues and poolParent, so a copied component starts without pooled zombies and
    // its own Awake creates them.
    TemplatesOnlyZombiePool(const TemplatesOnlyZombiePool& o)
        : zs::ComponentT<Row>(o), templates(o.templates), poolStartSize(o.poolStartSize) {}

    void Awake() override {
        auto& slot = Row::Slot();
        // A second pool of the same kind leaves here before it builds anything, and the slot keeps
        // pointing at the first.
        if (slot && slot.get() != this) {
            zs::Destroy(this->gameObject());
            return;
        }
        // The cast is valid because Row derives from this very instantiation.
        slot = static_cast<Row*>(this);
        // The parent has to exist before InitializePools, which hands it to every Build call.
        poolParent = MakePoolParent(this->engine(), Row::kParentName);
        InitializePools(templates);
    }

    void InitializePools(const std::vector<zs::Ref<zs::GameObject>>& list) {
        // Unset entries are skipped, and the empty callback means that a copy gets no setup beyond
        // its template.
        for (const auto& t : list)
            if (t) queues.Build(this->engine(), *t, poolStartSize, poolParent.get(), [](zs::GameObject&) {});
    }

  protected:
    zs::GameObject* GetRandom() {
        if (templates.empty()) {
            Log(std::string(Row::kKind) + " prefab pool is empty!");
            return nullptr;
        }
        // An unset entry can be drawn; Get then reports it and returns null.
        return Get(templates[this->engine().random().Range(0, static_cast<int>(templates.size()))].get());
    }
    zs::GameObject* Get(const zs::GameObject* t) {
        // Has to come first, since the message for an unknown template reads t->name().
        if (!t) {
            Log(std::string(Row::kKind) + " prefab is null");
            return nullptr;
        }
        if (!queues.Has(t)) {
            Log(std::string(Row::kKind) + " prefab not found in " + Row::kQueues +
                " dictionary: " + t->name());
            return nullptr;
        }
        return queues.Take(t, [&]() -> zs::GameObject& {
            return ZombieQueues::MakeCopy(this->engine(), *t, poolParent.get());
        });
    }
    void Return(zs::GameObject& zombie, const zs::GameObject* t) {
        // When Put refuses the template, the only reaction here is the log entry.
        if (!queues.Put(zombie, t, poolParent.get()))
            Log(std::string(Row::kKind) + " prefab not found in " + Row::kQueues + " dictionary.");
    }

  private:
    // The this-> is required: engine() comes from a base that depends on Row, where unqualified
    // lookup does not search.
    void Log(const std::string& text) { this->engine().log().Error(text); }
};

class ObjectPoolSlowZombie : public TemplatesOnlyZombiePool<ObjectPoolSlowZombie> {
  public:
    static zs::Ref<ObjectPoolSlowZombie> instance;
    // Returns a reference to the slot itself, because Awake assigns through it.
    static zs::Ref<ObjectPoolSlowZombie>& Slot() { return instance; }
    static constexpr const char* kParentName = "PooledSlowZombies";
    static constexpr const char* kKind = "SlowZombie";
    static constexpr const char* kQueues = "slowZombiePools";

    // Gives write access to the list, but a template added after Awake has no queue until
    // InitializePools is called for it.
    std::vector<zs::Ref<zs::GameObject>>& slowZombieTemplates() { return templates; }
    const ZombieQueues& slowZombiePools() const { return queues; }
    // Null has three causes: an empty list, an unset entry, or a template without a queue.
    zs::GameObject* GetRandomSlowZombie() { return GetRandom(); }
    zs::GameObject* GetSlowZombie(const zs::GameObject* slowZombieTemplate) {
        return Get(slowZombieTemplate);
    }
    void ReturnSlowZombie(zs::GameObject& slowZombie, const zs::GameObject* slowZombieTemplate) {
        Return(slowZombie, slowZombieTemplate);
    }
};

// Has its own base instantiation and its own slot, so a slow and a stop pool can live side by
// side.
class ObjectPoolStopZombie : public TemplatesOnlyZombiePool<ObjectPoolStopZombie> {
  public:
    static zs::Ref<ObjectPoolStopZombie> instance;
    static zs::Ref<ObjectPoolStopZombie>& Slot() { return instance; }
    static constexpr const char* kParentName = "PooledStopZombies";
    static constexpr const char* kKind = "StopZombie";
    static constexpr const char* kQueues = "stopZombiePools";

    std::vector<zs::Ref<zs::GameObject>>& stopZombieTemplates() { return templates; }
    const ZombieQueues& stopZombiePools() const { return queues; }
    zs::GameObject* GetRandomStopZombie() { return GetRandom(); }
    zs::GameObject* GetStopZombie(const zs::GameObject* stopZombieTemplate) {
        return Get(stopZombieTemplate);
    }
    void ReturnStopZombie(zs::GameObject& stopZombie, const zs::GameObject* stopZombieTemplate) {
        Return(stopZombie, stopZombieTemplate);
    }
};

}  // namespace game
