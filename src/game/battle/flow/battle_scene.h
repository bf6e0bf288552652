#pragma once

#include <memory>

namespace Game::Levels {
struct Level;
}

/// Questions about the running battle's scene, and steps that several of its endings share.
namespace BattleScene {

bool IsEventLevel();
bool IsFakeLevel();
/// The level that the progress points at; in a scene outside the campaign, the one last chosen.
std::shared_ptr<Game::Levels::Level> CurrentLevel();

/// Fades the guns, the fighting and both kinds of ambience.
void FadeOutSounds(float seconds);
/// Turns the battle's counters into XP.
void CalculateXp(bool won);
void ReportAccuracy();
void CountLoss();
/// Takes back the power-up that an ad lent for this battle.
void ReturnAdPowerup();

}  // namespace BattleScene
