/*
 * Keeps content by name: templates are owned here, clips are shared. A scene is a template whose
 * name is also listed in `scenes_`, so adding and removing scenes goes through the template calls.
 */
#include "platform/content/Assets.h"

#include <algorithm>

namespace zs {

Assets::Assets() = default;
Assets::~Assets() {
    // Members are destroyed in reverse order of declaration, which would drop the builders first,
    // so the order is set by hand.
    templates_.clear();
    builders_.clear();
}

void Assets::KeepPendingTemplates(std::unique_ptr<PendingTemplates> builder) {
    builders_.push_back(std::move(builder));
}

GameObject* Assets::FindTemplate(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

GameObject* Assets::AddTemplate(std::unique_ptr<GameObject> root) {
    const std::string name = root->name();
    // On a duplicate the root passed in is destroyed on return.
    if (templates_.count(name)) return nullptr;
    GameObject* p = root.get();
    templates_[name] = std::move(root);
    return p;
}

bool Assets::RemoveTemplate(std::string_view name) {
    auto it = templates_.find(name);
    if (it == templates_.end()) return false;
    std::erase(scenes_, name);
    templates_.erase(it);
    return true;
}

GameObject* Assets::AddScene(std::unique_ptr<GameObject> root) {
    const std::string name = root->name();
    GameObject* p = AddTemplate(std::move(root));
    if (p) scenes_.push_back(name);
    return p;
}

GameObject* Assets::FindScene(std::string_view name) const {
    for (const std::string& s : scenes_)
        if (s == name) return FindTemplate(name);
    return nullptr;
}

ClipRef Assets::FindClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

void Assets::AddClip(AudioClip clip) {
    std::string n = clip.name;
    // Replacing swaps the pointer only; a ClipRef handed out earlier keeps the old clip alive.
    clips_[n] = std::make_shared<const AudioClip>(std::move(clip));
}

bool Assets::RemoveClip(std::string_view name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) return false;
    clips_.erase(it);
    return true;
}

}  // namespace zs
