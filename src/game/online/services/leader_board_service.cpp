/*
 * Reads the global and country boards and posts scores, all on the main host. Its row and score
 * records are shared with the event service, so a change to them also affects event boards.
 */
#include "game/online/services/leader_board_service.h"

#include "game/online/http/route.h"

namespace VeltoHttpService::Velto::LeaderBoarService {

// Each total is optional, which keeps a total that is not known apart from a real 0.
DEFINE_TYPE(UserRankDto) {
    FIELD(TotalWins);
    FIELD(TotalXp);
    FIELD(TotalKill);
    FIELD(TotalStars);
}

DEFINE_TYPE(LeaderBoardDto) {
    FIELD(alias);
    FIELD(userId);
    // The row's score is 64-bit, while a posted score is 32-bit: a row can exceed 2147483647, the
    // most that one post can carry.
    FIELD(score);
    FIELD(order);
    FIELD(userRank);
}

DEFINE_TYPE(LeaderBoardSaveRecordInput) {
    FIELD(alias);
    FIELD(score);
    FIELD(duration);
    FIELD(countryCode);
    FIELD(userRank);
}

DEFINE_TYPE(LeaderBoardService) {}

void LeaderBoardService::CurrentLeaderBoard(Owner owner, OnResult<std::vector<LeaderBoardDto>> result, OnError err) {
    constexpr Route route{Method::Get, MainHost, "api/services/app/LeaderBoardClient/CurrentLeaderBoard"};
    route.Call(*this, owner, result, err);
}

// No country is passed here; in these records, countryCode appears just in the score that
// SaveRecord posts.
void LeaderBoardService::GetCurrentLeaderBoardByCountry(Owner owner, OnResult<std::vector<LeaderBoardDto>> result,
                                                        OnError err) {
    constexpr Route route{Method::Get, MainHost, "api/services/app/LeaderBoardClient/GetCurrentLeaderBoardByCountry"};
    route.Call(*this, owner, result, err);
}

void LeaderBoardService::SaveRecord(const LeaderBoardSaveRecordInput& input, Owner owner,
                                    OnResult<LeaderBoardDto> result, OnError err) {
    constexpr Route route{Method::Post, MainHost, "api/services/app/LeaderBoardClient/SaveRecord"};
    route.Call(*this, input, owner, result, err);
}

}  // namespace VeltoHttpService::Velto::LeaderBoarService
