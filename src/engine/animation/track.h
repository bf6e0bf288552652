#pragma once

#include "engine/animation/track_target.h"

/// The keys of one property of one node.
class Track {
public:
    /// Throws ContentError. Listed keys are spread over `length`.
    Track(const Value::Member& written, float length, bool loop, bool linear);

    /// Below `root`, or for a timeline anywhere; empty when the node or its component is missing.
    Owner FindObject(Ref<SceneNode> root, bool searchScene) const;
    float LastKeyTime() const { return keys.back().time; }
    Lanes Sample(float seconds) const;
    const Value& WrittenAt(float seconds) const { return writtenKeys[KeyBefore(seconds)]; }

    std::string name;
    Location where;
    TrackTarget target;
    /// A bit for each lane that it sets.
    uint8_t lanes = 0;
    bool addsToRest = false;
    bool isOptional = false;

private:
    struct Key {
        float time = 0;
        Lanes value{};
        Lanes slope{};
    };

    void ReadName();
    std::vector<std::string> ReadProperty(std::vector<std::string> words);
    void ReadKeys(const Value& written, float length, bool loop);
    void AddKey(float time, const Value& written);
    void Smooth(bool wraps);
    size_t KeyBefore(float seconds) const;

    std::vector<std::string> nodePath;
    std::optional<size_t> axis;
    bool linear;
    bool glides = false;
    std::vector<Key> keys;
    std::vector<Value> writtenKeys;
};
