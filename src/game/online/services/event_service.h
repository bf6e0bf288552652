#pragma once

#include "game/online/http/cleanup_singleton.h"
#include "game/online/services/leader_board_service.h"

namespace VeltoHttpService::Velto::EventService {

/// A timed event; `Id` is a GUID.
struct EventDto {
    DECLARE_RECORD(EventDto);

    std::string Name;
    DateTime StartDate;
    DateTime EndDate;
    std::string Rewards;
    std::optional<bool> IsActive;
    std::string Id;
    std::string SceneName;
};

/// The GUID of an event.
struct GetLeaderBoardByEventIdInput {
    DECLARE_RECORD(GetLeaderBoardByEventIdInput);

    std::string EventId;
};

/// Fetches the timed event, which is none between events, and keeps its board.
class EventService : public CleanupSingleton<EventService> {
    DECLARE_TYPE(EventService, ServiceLoggedBehaviour);

public:
    void GetActiveEvent(Owner owner = WholeRun(), OnResult<std::optional<EventDto>> result = {}, OnError err = {});
    void GetLeaderBoardByEventId(const GetLeaderBoardByEventIdInput& input, Owner owner = WholeRun(),
                                 OnResult<std::vector<LeaderBoardDto>> result = {}, OnError err = {});
    void SaveEventRecord(const LeaderBoardSaveRecordInput& input, Owner owner = WholeRun(),
                         OnResult<LeaderBoardDto> result = {}, OnError err = {});
};

}  // namespace VeltoHttpService::Velto::EventService

using VeltoHttpService::Velto::EventService::EventService, VeltoHttpService::Velto::EventService::EventDto,
    VeltoHttpService::Velto::EventService::GetLeaderBoardByEventIdInput;
