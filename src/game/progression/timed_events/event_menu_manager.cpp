#include "game/progression/timed_events/event_menu_manager.h"

#include <fmt/format.h>

#include "game/core/settings/run_time_data.h"
#include "game/progression/timed_events/event_info_manager.h"
#include "game/progression/timed_events/event_mission_data.h"
#include "game/progression/timed_events/event_mission_ui.h"
#include "game/progression/timed_events/update_event_timer.h"
#include "game/ui/framework/popup_manager.h"

namespace {

/// The tries of an event's first day, whatever the settings say.
constexpr int32_t NewEventTries = 2;

}  // namespace

DEFINE_TYPE(EventMenuManager) {
    FIELD(_updateEventTimer).Required();
    FIELD(_eventMissionUI).Required();
    FIELD(refetchDelaySeconds);
    FIELD(inEvent).RunTime();
}

void EventMenuManager::OnCreate() {
    AutoCleanupSingleton::OnCreate();
    if (IsCopy()) return;
    SetInstance(this);
    const Ref<EventInfoManager> info = EventInfoManager::Instance();
    if (info->EventDataReady) return;
    NoFurtherEvents();
    info->GetEventInfo();
}

void EventMenuManager::UpdateEventComponents() {
    const EventData& event = EventInfoManager::CurrentEventData();
    if (EventMissionData::Data().CurrentEventName != event._eventName) ResetRecordForNewEvent();
    _updateEventTimer->UpdateEventData(event);
    if (_eventMissionUI->Node()->IsActive()) _eventMissionUI->UpdateEventMissionUI(event);
}

void EventMenuManager::ResetRecordForNewEvent() {
    EventMissionData::DeleteSave();
    EventMissionData& record = EventMissionData::Data();
    record.CurrentEventName = EventInfoManager::CurrentEventData()._eventName;
    record.CurrentEventEnergy = NewEventTries;
    record.EventXP = 0;
    record.OverflowEnergy = false;
    EventMissionData::Save();
}

void EventMenuManager::NoFurtherEvents() {
    _updateEventTimer->NoFurtherEvents();
    // Only the event's own panel goes: another popup, such as the starter gun's, stays open.
    const auto popups = UI::MainScreen::Popups::PopupManager::Instance();
    if (popups && popups->ActivePopup() && popups->ActivePopup() == _eventMissionUI->Node()) popups->ClosePopup();
}

void EventMenuManager::OnFrame() {
    if (!EventInfoManager::Instance()->EventDataReady) return;
    const DateTime now = DateTime::Now();
    // An event that has begun shows as running in the frame that finds it so, never as a moment's wait.
    if (!inEvent) WaitForStart(now);
    if (inEvent) RunEvent(now);
}

void EventMenuManager::WaitForStart(DateTime now) {
    const EventData& event = EventInfoManager::CurrentEventData();
    _updateEventTimer->ShowTimeToStart(ConvertTimeToReadableTime(event._startDate - now));
    _eventMissionUI->UpdateWaitingForNextEvent(event);
    RunTimeDataManager::RTDInstance().isEventActive = false;
    if (now <= event._startDate) return;
    inEvent = true;
    _updateEventTimer->LogState("EventStart");
}

void EventMenuManager::RunEvent(DateTime now) {
    const EventData event = EventInfoManager::CurrentEventData();
    _updateEventTimer->ShowTimeToEnd(ConvertTimeToReadableTime(event._endDate - now));
    _eventMissionUI->UpdateInEvent(event);
    RunTimeDataManager::RTDInstance().isEventActive = true;
    // Asking stops these frames until the answer comes, so there is one fetch at a time.
    if (now > event._endDate + TimeSpan::FromSeconds(refetchDelaySeconds)) EventInfoManager::Instance()->GetEventInfo();
    if (now >= event._startDate) return;
    // The data now tells of a later event.
    _updateEventTimer->LogState("EventEnded");
    _eventMissionUI->OnEventEnd(event);
    inEvent = false;
}

std::string EventMenuManager::ConvertTimeToReadableTime(TimeSpan time) {
    if (time.Days() > 0) return fmt::format("{} Days", time.Days());
    if (time.Hours() > 0) return fmt::format("{} Hours", time.Hours());
    if (time.Minutes() > 0) return fmt::format("{} Minutes", time.Minutes() + 1);
    return "1 Minutes";
}
