/*
 * Turns a clip's written tracks and events into parsed tracks and cues in time order once its
 * content is loaded. A cue holds just an operation's name, and its listener is sought from a node
 * upwards.
 */
#include "engine/animation/animation_clip.h"

#include "engine/base/text.h"

DEFINE_TYPE(AnimationClip) {
    type.Folder("clips");
    type.SharedWhenEqual();
    FIELD(length);
    FIELD(loop);
    FIELD(linear);
    FIELD(tracks);
    FIELD(events);
}

void AnimationClip::OnLoaded() {
    float lastKey = 0;
    for (const Value::Member& track : tracks.Members())
        lastKey = std::max(lastKey, parsedTracks.emplace_back(track, length, loop, linear).LastKeyTime());
    // Settled before the events are read, as they are checked against it: with the last key at 1.2
    // and no length given, an event at 1.5 fails.
    if (length <= 0) length = lastKey;

    for (const auto& [time, operation] : events.Members()) {
        const auto seconds = static_cast<float>(ParseNumber(time).value_or(-1));
        if (seconds < 0 || seconds > length) operation.Fail("an event's time must lie within its clip");
        cues.push_back({seconds, operation.AsText()});
    }
    // Stable, so that events at the same time keep their order.
    std::ranges::stable_sort(cues, {}, &Cue::time);
}

Ref<Component> FindCueListener(Ref<SceneNode> node, std::string_view operation) {
    for (; node; node = node->Parent()) {
        for (int32_t i = 0; i < node->ComponentCount(); ++i) {
            const Operation* found = node->ComponentAt(i)->GetType().FindOperation(operation, 0);
            if (found && found->parameters.empty()) return node->ComponentAt(i);
        }
    }
    return {};
}
