/*
 * Fetches the timed event at launch or on request, keeps the last one received and passes it to
 * the menu if there is one. EventDataReady is the gate between them: it drops before each fetch
 * and rises only when an event arrives, and the menu's frame updates stand still meanwhile.
 */
#include "game/progression/timed_events/event_info_manager.h"

#include "engine/scene/phase.h"
#include "game/online/services/event_service.h"
#include "game/progression/timed_events/event_menu_manager.h"

ON_PHASE(Launch) { EventInfoManager::FirstInitialize(); }

DEFINE_TYPE(EventInfoManager) {
    FIELD(_isInitialized).RunTime();
    FIELD(EventDataReady).RunTime();
}

void EventInfoManager::FirstInitialize() {
    const Ref<EventInfoManager> manager = Instance();
    // The exchange raises the flag and returns its old value, so a second call leaves here.
    if (!manager || std::exchange(manager->_isInitialized, true)) return;
    manager->GetEventInfo();
}

void EventInfoManager::GetEventInfo() {
    EventDataReady = false;
    // A failed fetch is left unanswered: the next visit to the menu asks again.
    EventService::Instance()->GetActiveEvent(
        WholeRun(), [](const std::optional<EventDto>& reply) { Instance()->OnEventInfo(reply); });
}

void EventInfoManager::OnEventInfo(const std::optional<EventDto>& reply) {
    // An empty reply means that no event is scheduled.
    if (!reply) return NoFurtherEvents();
    // Stored before the menu is told, because the menu reads CurrentEventData at once.
    currentEventData = EventData(*reply);
    EventDataReady = true;
    UpdateEvent();
}

void EventInfoManager::NoFurtherEvents() {
    EventDataReady = false;
    if (EventMenuManager::InstanceExists()) EventMenuManager::Instance()->NoFurtherEvents();
}

void EventInfoManager::UpdateEvent() {
    if (EventMenuManager::InstanceExists()) EventMenuManager::Instance()->UpdateEventComponents();
}
