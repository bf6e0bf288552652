/*
 * Holds the player's rank, adds earned XP to it and hands it to the game data for saving. OnCreate
 * loads the curve and then waits for the save, because Initialize needs both to adopt the saved
 * rank or to start a new one. After that AddXp changes the rank in place and calls LevelUp when
 * the bar fills. CurrentRanked and the saved state point to one object, so a change made here is
 * already in the record that SaveState passes on.
 */
#include "game/progression/ranks/ranked_manager.h"

#include "game/battle/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save/save_manager.h"
#include "game/progression/event_hub/event_manager.h"

namespace Managers {

DEFINE_TYPE(RankedManager) {
    type.CreationOrder(-100);
    FIELD(CurrentRanked).RunTime();
    FIELD(IsLevelUp).RunTime();
    OPERATION(AddXp);
}

void RankedManager::OnCreate() {
    if (!ClaimInstance()) return Destroy();
    rankImages = Assets::Load<RankImages>("ScriptObjects/RankImages/RankImages");
    RankedData = Assets::Load<RankedDataBase>("ScriptObjects/RankedDataBase")->RankedData;
    SaveManager::SaveGameLoaded->Subscribe(this, &RankedManager::Initialize);
}

void RankedManager::Initialize() {
    _saveData = GameManager::Instance()->gameData->rankedSaveData;
    if (_saveData && _saveData->rankedSaveState && !_saveData->rankedSaveState->_name.empty()) {
        CurrentRanked = _saveData->rankedSaveState;
    } else {
        _saveData = std::make_shared<RankedSaveData>();
        // A copy, so that XP earned later doesn't change the curve's own first entry. An empty
        // curve throws here.
        CurrentRanked = std::make_shared<Ranked>(RankedData.at(0));
        SaveState();
    }
    Initialized = true;
    // Initialize may run again after a later load; dropping the old subscription first keeps one
    // SaveState for each ended level.
    LevelManager::LevelEnded->Unsubscribe(this);
    LevelManager::LevelEnded->Subscribe(this, &RankedManager::SaveState);
}

void RankedManager::AddXp(int32_t gainedXp) {
    Ranked& rank = *CurrentRanked;
    const int32_t numberBefore = rank._levelNo;
    rank._oldXp = rank._currentXp;
    rank._currentXp += gainedXp;
    if (rank._levelNo == RankedData.back()._levelNo) {
        rank._currentXp = std::min(rank._currentXp, rank._maxXp);
    } else if (rank._currentXp >= rank._maxXp) {
        // With a _maxXp of 1000, 900 XP and a gain of 250 leave 150 for the next rank. This must
        // come before LevelUp, which replaces _maxXp.
        rank._currentXp -= rank._maxXp;
        IsLevelUp = true;
        LevelUp();
    }
    promoted = rank._levelNo > numberBefore;
    SaveState();
}

void RankedManager::LevelUp() {
    if (!IsLevelUp) return;
    Ranked& rank = *CurrentRanked;
    const auto held = std::find_if(RankedData.begin(), RankedData.end(),
                                   [&](const Ranked& entry) { return entry._levelNo == rank._levelNo; });
    // The distance is 1 for the last rank and 0 for a number that the curve lacks; neither has a
    // next entry to read.
    if (std::distance(held, RankedData.end()) < 2) return;

    const Ranked& next = *std::next(held);
    rank._name = next._name;
    rank._minXp = next._minXp;
    rank._maxXp = next._maxXp;
    rank._levelNo = next._levelNo;
    // Cleared before the event, so a listener that asks for the current rank gets the carried XP
    // and not a full bar.
    IsLevelUp = false;
    EventManager::Instance()->InvokeLevelUp(rank._levelNo, rank._currentXp);
    SaveState();
}

void RankedManager::SaveState() {
    if (!_saveData) return;
    _saveData->rankedSaveState = CurrentRanked;
    GameManager::Instance()->gameData->rankedSaveData = _saveData;
    GameManager::Instance()->SaveGameData();
}

Ranked RankedManager::GetCurrentRanked() const {
    Ranked copy = *CurrentRanked;
    // Only the copy shows a full bar; the stored rank keeps its real XP.
    if (IsLevelUp) copy._currentXp = copy._maxXp;
    return copy;
}

std::shared_ptr<Picture> RankedManager::CurrentRankedImage() const {
    return rankImages->GetImage(CurrentRanked->_name);
}

std::shared_ptr<Picture> RankedManager::CurrentRankedImageOtherPlayer(int32_t xp) const {
    for (const Ranked& rank : RankedData) {
        // The upper end is excluded: a band from 100 to 200 holds 199 but not 200.
        if (rank._minXp <= xp && xp < rank._maxXp) return rankImages->GetImage(rank._name);
    }
    return nullptr;
}

}  // namespace Managers
