#pragma once

#include "engine/data/asset.h"

class Picture;
class SoundClip;

/// The daily tries of timed events, and the picture and music of each event scene.
class EventSettings : public Asset {
    DECLARE_TYPE(EventSettings, Asset);

public:
    struct Events {
        DECLARE_RECORD(Events);

        std::string sceneName;
        std::shared_ptr<Picture> buttonSprite;
        /// Plays on the result screen.
        std::shared_ptr<SoundClip> audioName;
    };

    /// Null for a scene that is not listed.
    std::shared_ptr<SoundClip> MusicOf(std::string_view sceneName) const;

    int32_t startEventEnergy = 0;
    int32_t maxEventEnergy = 0;
    int32_t eventTriesMultiplier = 1;
    std::vector<Events> EventList;
};
