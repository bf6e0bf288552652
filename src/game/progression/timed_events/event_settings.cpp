/*
 * Registers the event settings and finds the music of an event scene by name.
 */
#include "game/progression/timed_events/event_settings.h"

#include "engine/audio/sound_clip.h"
#include "engine/render/picture.h"

DEFINE_TYPE(EventSettings::Events) {
    FIELD(sceneName).Required();
    FIELD(buttonSprite);
    FIELD(audioName);
}

DEFINE_TYPE(EventSettings) {
    FIELD(startEventEnergy);
    FIELD(maxEventEnergy);
    FIELD(eventTriesMultiplier);
    FIELD(EventList);
}

std::shared_ptr<SoundClip> EventSettings::MusicOf(std::string_view sceneName) const {
    // The first entry with the name wins. The result is also null when a listed scene has no music
    // set.
    const auto event = std::ranges::find(EventList, sceneName, &Events::sceneName);
    return event == EventList.end() ? nullptr : event->audioName;
}
