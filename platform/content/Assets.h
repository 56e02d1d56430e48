#pragma once
// Loaded content: templates (authored object trees, outside the scene) and audio clips.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"

namespace zs {

class Assets {
  public:
    Assets();
    ~Assets();

    GameObject* FindTemplate(std::string_view name) const;
    /// Takes a built template; replaces none (a duplicate name returns null).
    GameObject* AddTemplate(std::unique_ptr<GameObject> root);
    const std::map<std::string, std::unique_ptr<GameObject>, std::less<>>& templates() const {
        return templates_;
    }
    /// Drops a template (and its scene entry, if it is a scene); false if there is none.
    bool RemoveTemplate(std::string_view name);

    /// A scene is a template that the game instantiates once when it builds its scene; scenes keep
    /// the order in which they were added. A duplicate name (of any template) returns null.
    GameObject* AddScene(std::unique_ptr<GameObject> root);
    GameObject* FindScene(std::string_view name) const;
    const std::vector<std::string>& scenes() const { return scenes_; }

    ClipRef FindClip(std::string_view name) const;
    /// Every clip by name (the desktop synthesises them all once at start).
    const std::map<std::string, ClipRef, std::less<>>& clips() const { return clips_; }
    /// Adds or replaces the clip of that name.
    void AddClip(AudioClip clip);
    bool RemoveClip(std::string_view name);

    /// Keeps what builds templates on first use for as long as the templates live.
    void KeepPendingTemplates(std::unique_ptr<PendingTemplates> builder);

  private:
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates_;
    std::vector<std::unique_ptr<PendingTemplates>> builders_;  // destroyed after the templates
    std::vector<std::string> scenes_;
    std::map<std::string, ClipRef, std::less<>> clips_;
};

}  // namespace zs
