#pragma once
// The two resets of stored progress.
namespace zs {
class Prefs;
class Log;
}  // namespace zs

namespace game {

/// Start values for the level and survival keys and no stars or tickets for levels 1 to 50;
/// coins, heroes, bonuses and the later levels are kept. Does not flush.
void WriteProgressResetKeys(zs::Prefs& prefs);
/// Deletes every key and logs it; nothing is written back and nothing is flushed.
void WipeAllPrefs(zs::Prefs& prefs, zs::Log& log);

}  // namespace game
