/*
 * Resolves the type and operation names through the registry first, then scans the current
 * engine's objects in order and stops after one call.
 */
#include "game/player/SceneOps.h"

#include "platform/engine/Engine.h"

namespace game {

bool CallSceneOp(std::string_view type, std::string_view op, const zs::Arg& arg) {
    const zs::TypeInfo* info = zs::Registry::Instance().Find(type);
    if (!info || !zs::Engine::HasCurrent()) return false;
    const zs::OpInfo* o = info->FindOp(op);
    if (!o) return false;
    for (auto& obj : zs::Engine::Current().objects()) {
        // An object that is being destroyed or is inactive does not end the search.
        if (obj->destroyPending() || !obj->activeInHierarchy()) continue;
        if (zs::Component* c = info->findOn(*obj); c && c->isActiveAndEnabled()) {
            o->Call(*c, arg);
            return true;
        }
    }
    return false;
}

}  // namespace game
