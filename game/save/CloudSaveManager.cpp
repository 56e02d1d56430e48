/*
 * Moves the coin balance and hero unlocks between the preference store and the player's cloud
 * record. A backup gathers both into a GameData, turns it into JSON text and sends it off; a
 * restore fetches that text, parses it completely and only then writes preferences and refreshes
 * the coin and hero displays. Service answers arrive in callbacks that hold a handle to the
 * component and check it before use, because the component may be gone by then. Completion events
 * are raised only at the end of a successful path.
 */
#include "game/save/CloudSaveManager.h"

#include <climits>

#include "game/economy/Coins.h"
#include "game/heroes/CharacterManager.h"
#include "game/heroes/SelectACharacter.h"
#include "game/save/PrefKeys.h"
#include "platform/base/JsonText.h"
#include "platform/engine/Engine.h"
#include "platform/json/Json.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"

namespace game {

// Written by hand, which fixes the member order. 120 coins with heroes 3 and 7 give
// {"coinCount":120,"unlockedHeroes":[3,7]}; no heroes give an empty array.
std::string GameDataToJson(const GameData& data) {
    std::string out = "{\"coinCount\":";
    zs::AppendJsonNumber(out, static_cast<long long>(data.coinCount));
    out += ",\"unlockedHeroes\":[";
    for (size_t i = 0; i < data.unlockedHeroes.size(); ++i) {
        if (i) out += ',';
        zs::AppendJsonNumber(out, static_cast<long long>(data.unlockedHeroes[i]));
    }
    out += "]}";
    return out;
}

namespace {

// Checks the range before narrowing, so 2147483648 is refused instead of wrapping. The JSON
// library keeps non-negative integers as unsigned and negative ones as signed, hence the two
// branches. A value such as 12.0 is a float and is refused; on failure `out` is untouched.
bool ReadInt(const nlohmann::json& v, int& out) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(INT_MAX)) return false;
        out = static_cast<int>(u);
        return true;
    }
    const auto s = v.get<long long>();
    if (s < INT_MIN || s > INT_MAX) return false;
    out = static_cast<int>(s);
    return true;
}

}  // namespace

std::string GameDataFromJson(std::string_view text, GameData& out) {
    nlohmann::json j;
    std::string error;
    if (!zs::ParseJson(text, j, error)) return error;
    if (!j.is_object()) return "the record is not a JSON object";
    // Filled in a local and moved to `out` only at the end, so a record that fails halfway leaves
    // the caller's data as it was. The text {} is valid and gives 0 coins and no heroes.
    GameData d;
    if (auto it = j.find("coinCount"); it != j.end() && !ReadInt(*it, d.coinCount))
        return "coinCount is not a whole number in the range of int";
    if (auto it = j.find("unlockedHeroes"); it != j.end()) {
        if (!it->is_array()) return "unlockedHeroes is not an array";
        for (const auto& h : *it) {
            int n = 0;
            if (!ReadInt(h, n) || n < 0) return "unlockedHeroes holds something that is not a hero number";
            d.unlockedHeroes.push_back(n);
        }
    }
    out = std::move(d);
    return {};
}

// Ids count up from 1 and are not reused after an Unsubscribe, so a stale id matches no later
// subscriber.
int CloudEvent::Subscribe(Handler handler) {
    const int id = next_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void CloudEvent::Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void CloudEvent::Raise() const {
    // A handler unsubscribed during this run is still called from the copy, and one added now
    // first runs at the next Raise. Empty handlers are skipped, since calling an empty
    // std::function throws.
    const auto copy = handlers_;
    for (const auto& h : copy)
        if (h.second) h.second();
}

void CloudSaveManager::Start() {
    zs::Services* services = engine().services();
    if (!services) return;
    zs::Ref<CloudSaveManager> self = this;
    services->Initialize([self](zs::ServiceResult<> r) {
        if (!r.ok() && self) self->Warn("the cloud services did not start: " + r.error->message);
    });
}

bool CloudSaveManager::SignedIn() {
    zs::Services* services = engine().services();
    return services && services->accounts().IsSignedIn();
}

void CloudSaveManager::Warn(const std::string& what) { engine().log().Warning("cloud save: " + what); }

std::vector<int> CloudSaveManager::GetUnlockedHeroes() {
    std::vector<int> heroes;
    zs::Prefs& prefs = engine().prefs();
    for (int n = kFirstBackedUpHero; n <= kLastBackedUpHero; ++n)
        if (prefs.GetInt(prefkeys::Hero(n), 0) == 1) heroes.push_back(n);
    return heroes;
}

void CloudSaveManager::SaveGameData() {
    // Also guarantees that services() is not null for the call below, because SignedIn is false
    // without services.
    if (!SignedIn()) return;
    GameData data;
    data.coinCount = engine().prefs().GetInt("CCount", 0);
    data.unlockedHeroes = GetUnlockedHeroes();
    zs::Ref<CloudSaveManager> self = this;
    engine().services()->cloud().Save({{kCloudKey, GameDataToJson(data)}}, [self](zs::ServiceResult<> r) {
        if (!self) return;
        if (!r.ok()) return self->Warn("the backup was not stored: " + r.error->message);
        self->OnSaveGameDataCompleted.Raise();
    });
}

void CloudSaveManager::LoadGameData() {
    if (!SignedIn()) return;
    zs::Ref<CloudSaveManager> self = this;
    engine().services()->cloud().Load({kCloudKey}, [self](zs::ServiceResult<zs::CloudItems> r) {
        if (!self) return;
        if (!r.ok()) return self->Warn("the backup could not be read: " + r.error->message);
        const auto it = r.value.find(kCloudKey);
        // Neither event nor warning: the device keeps its values.
        if (it == r.value.end()) return;  // nothing backed up yet
        self->Apply(it->second.GetAsString());
    });
}

// Parses before writing, so a bad record changes nothing. The coin display and the event come
// after the flush and are skipped when it fails.
void CloudSaveManager::Apply(const std::string& text) {
    GameData data;
    if (std::string why = GameDataFromJson(text, data); !why.empty())
        return Warn("the stored backup is not a record: " + why);
    zs::Prefs& prefs = engine().prefs();
    prefs.SetInt("CCount", data.coinCount);
    RestoreUnlockedHeroes(data.unlockedHeroes);
    // The store has logged why a flush failed; what was written stays visible to reads.
    if (!prefs.Save()) return Warn("the restored backup could not be saved on this device");
    // The static balance is set even when no Coins component exists to show it.
    Coins::coinCount = data.coinCount;
    if (Coins* coins = Coins::coinsScript.get()) {
        coins->UpdateCoins(data.coinCount);
        coins->UpdateAllDisplays();
    }
    OnLoadGameDataCompleted.Raise();
}

// Only ever sets keys to 1, so local unlocks survive: a device with heroes 2 and 5 and a record
// with 5 and 9 ends with 2, 5 and 9. Duplicates do no harm. Without a roster the keys are still
// written and only the price labels are left alone.
void CloudSaveManager::RestoreUnlockedHeroes(const std::vector<int>& heroes) {
    zs::Prefs& prefs = engine().prefs();
    const CharacterManager* roster = CharacterManager::Instance.get();
    for (int h : heroes) {
        prefs.SetInt(prefkeys::Hero(h), 1);
        // A restored hero's slot no longer shows its price.
        if (SelectACharacter* slot = roster ? roster->GetCharacter(h) : nullptr) slot->HideButtonCostText();
    }
    prefs.Save();
}

}  // namespace game
