/*
 * Fetches the active event and reads and posts scores for event boards, all on the data host. The
 * board calls reuse the row and score records of the leaderboard service, whose own calls go to
 * the main host. Changing the host here would therefore send event scores to the other backend.
 */
#include "game/online/services/event_service.h"

#include "game/online/http/route.h"

namespace VeltoHttpService::Velto::EventService {

DEFINE_TYPE(EventDto) {
    FIELD(Name);
    FIELD(StartDate);
    FIELD(EndDate);
    FIELD(Rewards);
    FIELD(IsActive);
    FIELD(Id);
    FIELD(SceneName);
}

DEFINE_TYPE(GetLeaderBoardByEventIdInput) { FIELD(EventId); }

DEFINE_TYPE(EventService) {}

// An empty optional is a normal result that means no event is running, so callers must test it
// before reading the event.
void EventService::GetActiveEvent(Owner owner, OnResult<std::optional<EventDto>> result, OnError err) {
    constexpr Route route{Method::Get, DataHost, "api/services/app/EventClient/GetActiveEvent"};
    route.Call(*this, owner, result, err);
}

void EventService::GetLeaderBoardByEventId(const GetLeaderBoardByEventIdInput& input, Owner owner,
                                           OnResult<std::vector<LeaderBoardDto>> result, OnError err) {
    constexpr Route route{Method::Get, DataHost, "api/services/app/LeaderBoardClient/GetLeaderBoardByEventId"};
    route.Call(*this, input, owner, result, err);
}

// The score record has no event id, so the caller cannot choose an event through this call.
void EventService::SaveEventRecord(const LeaderBoardSaveRecordInput& input, Owner owner,
                                   OnResult<LeaderBoardDto> result, OnError err) {
    constexpr Route route{Method::Post, DataHost, "api/services/app/LeaderBoardClient/SaveEventRecord"};
    route.Call(*this, input, owner, result, err);
}

}  // namespace VeltoHttpService::Velto::EventService
