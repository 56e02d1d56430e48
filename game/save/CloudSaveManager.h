#pragma once
// The cloud backup of the coin balance and the unlocked heroes: builds the record from the
// preference store, stores it under the cloud key "gameData" of the signed-in player, reads it
// back and applies it (the balance replaced, the heroes merged as a union). Both operations return
// at once and complete on the main thread when the service answers; success raises an event,
// failure is silent (a warning in the log, nothing for the player).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace game {

/// The cloud record, as one JSON object with its members in this order.
struct GameData {
    int coinCount = 0;
    std::vector<int> unlockedHeroes;

    bool operator==(const GameData&) const = default;
};

/// {"coinCount":N,"unlockedHeroes":[...]}, compact.
std::string GameDataToJson(const GameData& data);
/// Parses a stored record; a member missing keeps its fresh value, members it does not know are
/// ignored. Returns "" or why the text is not a record (bad JSON, a member of the wrong type, a
/// number outside int, a negative hero number).
std::string GameDataFromJson(std::string_view text, GameData& out);

/// A list of subscribers to an event without arguments.
class CloudEvent {
  public:
    using Handler = std::function<void()>;
    /// Returns the id to unsubscribe with.
    int Subscribe(Handler handler);
    void Unsubscribe(int id);
    /// Runs every subscriber (a copy of the list: a subscriber may unsubscribe while it runs).
    void Raise() const;
    size_t size() const { return handlers_.size(); }

  private:
    std::vector<std::pair<int, Handler>> handlers_;
    int next_ = 1;
};

class CloudSaveManager : public zs::ComponentT<CloudSaveManager> {
  public:
    /// The cloud key of the record.
    static constexpr const char* kCloudKey = "gameData";
    /// Heroes whose unlock is backed up (hero 0 is free and never in the record).
    static constexpr int kFirstBackedUpHero = 1;
    static constexpr int kLastBackedUpHero = 28;

    CloudEvent OnSaveGameDataCompleted;
    CloudEvent OnLoadGameDataCompleted;

    /// Starts the services' initialisation (nothing else; a failure is logged and not final).
    void Start() override;

    /// Starts a backup; nothing when no player is signed in.
    void SaveGameData();
    /// Starts a restore; nothing when no player is signed in.
    void LoadGameData();
    /// Hero numbers 1 to 28, ascending, whose key "Hero" + N is 1.
    std::vector<int> GetUnlockedHeroes();
    /// Unlocks every hero of the list for good, then flushes.
    void RestoreUnlockedHeroes(const std::vector<int>& heroes);

  private:
    bool SignedIn();
    void Warn(const std::string& what);
    void Apply(const std::string& text);
};

}  // namespace game
