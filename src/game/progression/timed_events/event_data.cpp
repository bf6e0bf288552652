/*
 * Copies the backend's event reply field by field into the game's own record, which then owns its
 * text; dates and reward codes are not checked here.
 */
#include "game/progression/timed_events/event_data.h"

#include "game/online/services/event_service.h"

DEFINE_TYPE(EventData) {
    FIELD(_startDate);
    FIELD(_endDate);
    FIELD(_eventSceneName);
    FIELD(_eventID);
    FIELD(_rewards);
    FIELD(_eventName).Main();
    FIELD(_isActive);
}

EventData::EventData(const EventDto& dto)
    : _startDate(dto.StartDate),
      _endDate(dto.EndDate),
      _eventSceneName(dto.SceneName),
      _eventID(dto.Id),
      _rewards(dto.Rewards),
      _eventName(dto.Name),
      _isActive(dto.IsActive) {}
