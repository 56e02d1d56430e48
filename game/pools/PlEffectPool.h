#pragma once
// Named visual effects of the hero selection screen: one queue of copies per effect name, made at
// creation, lent out and given back by name. The pool never grows.
#include <map>
#include <string>
#include <vector>

#include "game/pools/PoolQueue.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Record.h"

namespace game {

struct EffectTemplateConfig {
    std::string effectName;
    zs::Ref<zs::GameObject> template_;  // authored as "template"
    int poolSize = 0;
};

class PlEffectPool : public zs::ComponentT<PlEffectPool> {
  public:
    std::vector<EffectTemplateConfig> effectConfigs;
    std::map<std::string, PoolQueue, std::less<>> effectPools;

    void Awake() override { InitializePools(); }
    void InitializePools();
    /// The first queued copy of that effect, activated; empty when the name has no queue or its
    /// queue is exhausted. Never makes a copy.
    zs::Ref<zs::GameObject> GetEffect(const std::string& effectName);
    /// Deactivates and queues the effect; a name without a queue leaves it as it is.
    void ReturnEffect(const std::string& effectName, zs::GameObject& effect);
};

}  // namespace game

namespace zs {
/// {"effectName": "Sparkle", "template": {"template": "Sparkle FX"}, "poolSize": 3}
template <>
struct RecordTraits<game::EffectTemplateConfig> {
    static void Describe(RecordBuilder<game::EffectTemplateConfig>& r);
};
}  // namespace zs
