/*
 * Runs the menu's event button: it shows the time left, takes the picture of the current event and
 * switches its parts on or off together. Event data turns the parts on, while a failed connection
 * check or the end of events turns them off.
 */
#include "game/progression/timed_events/update_event_timer.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/online/checks/server_connection_manager.h"
#include "game/progression/timed_events/event_info_manager.h"
#include "game/progression/timed_events/event_settings.h"

DEFINE_TYPE(UpdateEventTimer) {
    FIELD(timer).Required();
    FIELD(cloakImage);
    FIELD(noConnection);
    FIELD(eventSettings).Required();
    FIELD(_button).Required();
    FIELD(_buttonImage);
    FIELD(setDisabledOnNoFurtherEvents);
    FIELD(waitingColor);
    FIELD(runningColor);
}

void UpdateEventTimer::OnCreate() {
    // Success needs no action here, since UpdateEventData switches the parts on when there is an
    // event.
    ServerConnectionManager::CheckServerConnection(
        this, [] {},
        [this] {
            if (noConnection) noConnection->SetActive(true);
            SetPartsEnabled(false);
        });
}

void UpdateEventTimer::OnEnable() {
    if (EventInfoManager::Instance()->EventDataReady) UpdateEventData(EventInfoManager::CurrentEventData());
}

void UpdateEventTimer::UpdateEventData(const EventData& event) {
    SetPartsEnabled(true);
    const auto& events = eventSettings->EventList;
    const auto listed = std::ranges::find(events, event._eventSceneName, &EventSettings::Events::sceneName);
    // An unlisted scene, or one without a picture, leaves the button's present picture in place.
    if (listed != events.end() && listed->buttonSprite && _buttonImage) _buttonImage->picture = listed->buttonSprite;
    // Takes back the notice that a failed connection check may have put up.
    if (noConnection) noConnection->SetActive(false);
}

void UpdateEventTimer::NoFurtherEvents() { SetPartsEnabled(false); }

// The single switch for all parts, so the timer, cloak, button and extra nodes cannot get out of
// step.
void UpdateEventTimer::SetPartsEnabled(bool enabled) {
    timer->SetEnabled(enabled);
    if (cloakImage) cloakImage->SetEnabled(enabled);
    _button->SetInteractable(enabled);
    if (_buttonImage) _buttonImage->SetEnabled(enabled);
    for (const Ref<SceneNode>& part : setDisabledOnNoFurtherEvents)
        if (part) part->SetActive(enabled);
}

void UpdateEventTimer::ShowTime(const std::string& time, Color color) {
    timer->SetText(time);
    timer->SetColor(color);
    if (cloakImage) cloakImage->SetColor(color.WithAlpha(cloakImage->color.a));
}
