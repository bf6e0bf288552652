/*
 * Applies clips to a tree in two phases: Lay samples tracks into channels, and Write then blends
 * those values, passes them to the objects and clears what was laid. Clips that set the same
 * property of the same object share a channel, so a later Lay overrides an earlier one lane by
 * lane. BeginFade records the present values, and the following Writes glide away from them.
 */
#include "engine/animation/pose.h"

namespace {

bool Has(uint8_t lanes, size_t lane) { return (lanes >> lane & 1) != 0; }

}  // namespace

// The reference holds only until another new clip is bound, since that may move the elements of
// clipChannels.
const std::vector<int32_t>& Pose::ChannelsOf(const AnimationClip& clip) {
    const auto known = std::ranges::find(clips, &clip);
    if (known != clips.end()) return clipChannels[known - clips.begin()];
    std::vector<int32_t> bound;
    for (const Track& track : clip.Tracks()) bound.push_back(ChannelFor(track));
    // clips and clipChannels grow together, as an index into one serves the other. A track bound
    // to -1 keeps that result for the life of the pose.
    clips.push_back(&clip);
    return clipChannels.emplace_back(std::move(bound));
}

int32_t Pose::ChannelFor(const Track& track) {
    const Owner object = track.FindObject(root, searchScene);
    if (!object) return -1;
    for (int32_t i = 0; i < Count(channels); ++i)
        if (channels[i].object == object && channels[i].target == track.target) return i;
    Channel& channel = channels.emplace_back();
    channel.object = object;
    channel.target = track.target;
    channel.showsValues = track.target.field && track.target.LaneCount() == 0;
    // Rest is read when the channel is made, before this pose first writes to the property.
    channel.rest = track.target.Get(*object);
    return Count(channels) - 1;
}

void Pose::Lay(const AnimationClip& clip, float seconds) {
    const std::vector<int32_t>& indexes = ChannelsOf(clip);
    for (size_t i = 0; i < indexes.size(); ++i) {
        if (indexes[i] < 0) continue;
        const Track& track = clip.Tracks()[i];
        Channel& channel = channels[indexes[i]];
        if (channel.showsValues) {
            // This points into the track's own keys, which is why a clip has to outlive the pose.
            channel.wantedValue = &track.WrittenAt(seconds);
            continue;
        }
        const Lanes value = track.Sample(seconds);
        for (size_t lane = 0; lane < value.size(); ++lane)
            if (Has(track.lanes, lane))
                channel.wanted[lane] = value[lane] + (track.addsToRest ? channel.rest[lane] : 0);
        channel.laidLanes |= track.lanes;
    }
}

void Pose::BeginFade(const AnimationClip& clip, float seconds) {
    for (const int32_t index : ChannelsOf(clip)) {
        if (index < 0) continue;
        Channel& channel = channels[index];
        if (!channel.object || !channel.target.Glides()) continue;
        channel.fadeStart = channel.target.Get(*channel.object);
        // A time of zero leaves fadeLeft at 0, so Write never divides by it.
        channel.fadeSeconds = channel.fadeLeft = seconds;
    }
}

void Pose::EndFades() {
    for (Channel& channel : channels) channel.fadeLeft = 0;
}

void Pose::Write(float seconds) {
    // Switching a node runs game code, which may bind more channels.
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].object) Write(channels[i], seconds);
}

void Pose::Write(Channel& channel, float seconds) {
    // A copy, because setting may run game code that grows the channel list and moves this
    // channel. For the same reason nothing reads the channel after the set.
    const TrackTarget target = channel.target;
    if (channel.showsValues) {
        const Value* written = std::exchange(channel.wantedValue, nullptr);
        // The same key is written once, however many frames show it. Laying nothing forgets it, so
        // it is written again when it returns.
        if (std::exchange(channel.shownValue, written) != written && written)
            return target.SetWritten(*channel.object, *written);
    }

    channel.fadeLeft = std::max(channel.fadeLeft - seconds, 0.0f);
    const uint8_t laid = std::exchange(channel.laidLanes, 0), moving = laid | channel.heldLanes;
    if (moving == 0) return;
    // A lane no longer laid heads for its rest value and stays held while the fade lasts; the
    // write that ends the fade sets exact rest and lets go of it.
    channel.heldLanes = channel.fadeLeft > 0 ? moving : laid;

    const Lanes current = target.Get(*channel.object);
    Lanes value = current;
    for (size_t lane = 0; lane < value.size(); ++lane) {
        if (!Has(moving, lane)) continue;
        value[lane] = Has(laid, lane) ? channel.wanted[lane] : channel.rest[lane];
        if (channel.fadeLeft <= 0) continue;
        // With 0.2 of 0.5 seconds left, the share is 0.6.
        const float share = 1 - channel.fadeLeft / channel.fadeSeconds, start = channel.fadeStart[lane];
        value[lane] = target.kind == TrackTarget::Kind::Rotation ? LerpAngle(start, value[lane], share)
                                                                 : Lerp(start, value[lane], share);
    }
    if (value != current) target.Set(*channel.object, value);
}
