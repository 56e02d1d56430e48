#pragma once
// Types the level's intro line on the intro screen.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/UIManager.h"

namespace game {

class TextManager : public zs::ComponentT<TextManager> {
  public:
    static zs::Ref<TextManager> instance;

    zs::Ref<zs::Text> introText;
    /// Line i belongs to level i + 1.
    std::vector<std::string> levelTextLines;
    int currentLevel = 0;

    void Awake() override;
    void SetCurrentLevel(int level) { currentLevel = level; }
    void ShowLevelText();
};

}  // namespace game
