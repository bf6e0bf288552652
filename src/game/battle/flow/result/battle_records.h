#pragma once

#include "game/battle/flow/result/combat_over_state.h"

/// The two analysis records that a battle sends to the backend. A failure is only logged.
namespace BattleRecords {

void LogLoadout();
void SendBattle(UI::CombatOverState::Status status);
/// `type` names the reward that was on offer.
void SendAd(const std::string& type);

}  // namespace BattleRecords
