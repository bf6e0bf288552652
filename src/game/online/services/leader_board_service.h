#pragma once

#include "game/online/http/cleanup_singleton.h"

namespace VeltoHttpService::Velto::LeaderBoarService {

/// A player's all-time totals.
struct UserRankDto {
    DECLARE_RECORD(UserRankDto);

    std::optional<int32_t> TotalWins;
    std::optional<int32_t> TotalXp;
    std::optional<int32_t> TotalKill;
    std::optional<int32_t> TotalStars;
};

/// One row of a board; `order` counts from 1.
struct LeaderBoardDto {
    DECLARE_RECORD(LeaderBoardDto);

    std::string alias;
    std::optional<int64_t> userId;
    int64_t score = 0;
    int32_t order = 0;
    std::optional<UserRankDto> userRank;
};

/// A score for a board; `duration` is an event battle's play time.
struct LeaderBoardSaveRecordInput {
    DECLARE_RECORD(LeaderBoardSaveRecordInput);

    std::string alias;
    int32_t score = 0;
    int64_t duration = 0;
    std::string countryCode;
    UserRankDto userRank;
};

/// Reads the global and country boards, and posts gains to them.
class LeaderBoardService : public CleanupSingleton<LeaderBoardService> {
    DECLARE_TYPE(LeaderBoardService, ServiceLoggedBehaviour);

public:
    void CurrentLeaderBoard(Owner owner = WholeRun(), OnResult<std::vector<LeaderBoardDto>> result = {},
                            OnError err = {});
    void GetCurrentLeaderBoardByCountry(Owner owner = WholeRun(), OnResult<std::vector<LeaderBoardDto>> result = {},
                                        OnError err = {});
    void SaveRecord(const LeaderBoardSaveRecordInput& input, Owner owner = WholeRun(),
                    OnResult<LeaderBoardDto> result = {}, OnError err = {});
};

}  // namespace VeltoHttpService::Velto::LeaderBoarService

using VeltoHttpService::Velto::LeaderBoarService::LeaderBoardService,
    VeltoHttpService::Velto::LeaderBoarService::UserRankDto, VeltoHttpService::Velto::LeaderBoarService::LeaderBoardDto,
    VeltoHttpService::Velto::LeaderBoarService::LeaderBoardSaveRecordInput;
