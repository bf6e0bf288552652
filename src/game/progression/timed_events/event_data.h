#pragma once

#include "engine/base/date_time.h"
#include "engine/data/type.h"

namespace VeltoHttpService::Velto::EventService {
struct EventDto;
}

/// The timed event that the backend has scheduled, as it sent it.
struct EventData {
    DECLARE_RECORD(EventData);

    EventData() = default;
    explicit EventData(const VeltoHttpService::Velto::EventService::EventDto& dto);

    DateTime _startDate;
    DateTime _endDate;
    std::string _eventSceneName;
    std::string _eventID;
    /// The prize tiers, as the inbox's reward codes.
    std::string _rewards;
    std::string _eventName;
    std::optional<bool> _isActive;
};
