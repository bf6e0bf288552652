#pragma once

#include "engine/animation/track.h"

/// Tracks that move and switch nodes and set fields, and the operations that are called along the way.
class AnimationClip : public Asset {
    DECLARE_TYPE(AnimationClip, Asset);

public:
    struct Cue {
        float time;
        std::string operation;
    };

    /// The time of the last key, unless content gives it.
    float length = 0;
    bool loop = false;

    const std::vector<Track>& Tracks() const { return parsedTracks; }
    const std::vector<Cue>& Cues() const { return cues; }

private:
    void OnLoaded() override;

    bool linear = false;
    Value tracks;
    Value events;

    std::vector<Track> parsedTracks;
    std::vector<Cue> cues;
};

/// The component that hears a clip's event: the first with that operation on the node, or on the nearest above it.
Ref<Component> FindCueListener(Ref<SceneNode> node, std::string_view operation);
