#pragma once

#include "engine/animation/animation_clip.h"

/// The properties that clips have set on one tree: it lays clips over each other, cross-fades, and restores rest.
class Pose {
public:
    /// The clips must outlive it.
    Pose(Ref<SceneNode> root, bool searchScene) : root(root), searchScene(searchScene) {}

    /// Lays a moment of a clip over those laid since the last write.
    void Lay(const AnimationClip& clip, float seconds);
    /// Lets what the clip sets glide from where it stands now.
    void BeginFade(const AnimationClip& clip, float seconds);
    void EndFades();
    /// Shows what was laid, after this much time has passed for the fades.
    void Write(float seconds);

private:
    /// One property of one object, which several clips may set. What every frame reads and writes of it lies in its
    /// first line of memory.
    struct alignas(64) Channel {
        Owner object;
        TrackTarget target;
        Lanes wanted{};
        float fadeLeft = 0;
        uint8_t laidLanes = 0;
        /// Those that are not yet back at rest.
        uint8_t heldLanes = 0;
        /// Set for a field that is not made of numbers, which is shown by value.
        bool showsValues = false;

        Lanes rest{};
        Lanes fadeStart{};
        float fadeSeconds = 0;
        const Value* wantedValue = nullptr;
        const Value* shownValue = nullptr;
    };
    static_assert(offsetof(Channel, rest) <= 64);

    const std::vector<int32_t>& ChannelsOf(const AnimationClip& clip);
    int32_t ChannelFor(const Track& track);
    static void Write(Channel& channel, float seconds);

    Ref<SceneNode> root;
    bool searchScene;
    std::vector<Channel> channels;
    /// The clips seen so far, apart from what they bind, so that finding one reads little memory.
    std::vector<const AnimationClip*> clips;
    /// For each of them, the channel of each track; -1 where its object is missing.
    std::vector<std::vector<int32_t>> clipChannels;
};
