/*
 * Sends a score to the general leader board or to the event board, each time with the player's
 * lifetime totals as they stand in the profile at that moment.
 */
#include "game/core/game_manager.h"
#include "game/online/services/event_service.h"
#include "game/online/services/leader_board_service.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/ui/framework/ui_data_mediator.h"

namespace Managers {
namespace {

UserRankDto CurrentTotals() {
    // The profile must be loaded before a score is posted, since its fields are read straight
    // away.
    const std::shared_ptr<ProfileData> profile = UIDataMediator::Instance()->GetProfileData();
    return {.TotalWins = profile->statTotalWins,
            .TotalXp = profile->statTotalXp,
            .TotalKill = profile->statTotalKills,
            .TotalStars = profile->statTotalStars};
}

}  // namespace

void EventManager::PostLeaderBoardData(Text username, int32_t score) {
    LeaderBoardService::Instance()->SaveRecord(
        {.alias = username, .score = score, .countryCode = "us", .userRank = CurrentTotals()});
}

void EventManager::PostEventLeaderBoardData(int32_t score, int32_t duration) {
    // One snapshot serves both the log and the upload, so the two agree.
    const UserRankDto totals = CurrentTotals();
    Log::Info("ProfileData: {}", *totals.TotalXp);
    Log::Info("UserRankDto: {}", *totals.TotalXp);
    EventService::Instance()->SaveEventRecord(
        {.alias = GameManager::GetUserName(), .score = score, .duration = duration, .userRank = totals});
}

}  // namespace Managers
