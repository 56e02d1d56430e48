#pragma once
// Process-wide state of the game flow, ledger and stand-ins.
namespace game {

/// Puts every static flag, counter and number of the flow, the ledger and the level table's
/// readers back to its start value, so a new engine starts from a fresh game. Singleton slots need
/// no reset: they read as absent once their objects are gone.
void ResetFlowStatics();

}  // namespace game
