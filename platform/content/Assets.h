#pragma once
// Loaded content: templates (authored object trees, outside the scene), audio clips, timelines.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"

namespace zs {

struct TimelineAsset;

class Assets {
public:
    Assets();
    ~Assets();

    GameObject* FindTemplate(std::string_view name) const;
    /// Takes a built template; replaces none (a duplicate name returns null).
    GameObject* AddTemplate(std::unique_ptr<GameObject> root);
    const std::map<std::string, std::unique_ptr<GameObject>, std::less<>>& templates() const { return templates_; }

    ClipRef FindClip(std::string_view name) const;
    void AddClip(AudioClip clip);

    std::shared_ptr<const TimelineAsset> FindTimeline(std::string_view name) const;
    void AddTimeline(std::string name, std::shared_ptr<const TimelineAsset> t);

private:
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates_;
    std::map<std::string, ClipRef, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<const TimelineAsset>, std::less<>> timelines_;
};

}  // namespace zs
