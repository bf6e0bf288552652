#pragma once

#include "engine/base/date_time.h"
#include "game/core/singleton.h"

class EventMissionUI;
class UpdateEventTimer;

/// Counts the menu down to the timed event's start and then to its end.
class EventMenuManager : public AutoCleanupSingleton<EventMenuManager> {
    DECLARE_TYPE(EventMenuManager, AutoCleanupSingleton<EventMenuManager>);

public:
    void UpdateEventComponents();
    void NoFurtherEvents();
    /// False while the event is still to start.
    bool InEvent() const { return inEvent; }
    /// The largest whole unit only: "2 Days", "3 Hours", "21 Minutes".
    static std::string ConvertTimeToReadableTime(TimeSpan time);

private:
    void OnCreate() override;
    void OnFrame() override;
    void WaitForStart(DateTime now);
    void RunEvent(DateTime now);
    void ResetRecordForNewEvent();

    Ref<UpdateEventTimer> _updateEventTimer;
    Ref<EventMissionUI> _eventMissionUI;
    /// How long after its end an event is asked about again.
    float refetchDelaySeconds = 10;
    bool inEvent = false;
};
