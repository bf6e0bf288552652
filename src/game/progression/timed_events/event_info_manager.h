#pragma once

#include "game/core/singleton.h"
#include "game/progression/timed_events/event_data.h"

/// Asks the backend for the timed event and tells the menu when it changes.
class EventInfoManager : public ScriptableSingleton<EventInfoManager> {
    DECLARE_TYPE(EventInfoManager, ScriptableSingleton<EventInfoManager>);

public:
    /// Runs at launch; only the first call asks.
    static void FirstInitialize();
    /// Forgets the event until the backend answers.
    void GetEventInfo();
    void NoFurtherEvents();
    void UpdateEvent();

    static EventData& CurrentEventData() { return *currentEventData; }

    bool _isInitialized = false;
    bool EventDataReady = false;

private:
    void OnEventInfo(const std::optional<VeltoHttpService::Velto::EventService::EventDto>& reply);

    static inline PerRun<EventData> currentEventData;
};
