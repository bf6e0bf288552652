/*
 * Turns one written track into timed keys and samples them. The constructor reads the name first,
 * because the property and axis decide how keys are parsed, and works out slopes last, because
 * they need neighbouring keys. Finding the object is a separate step against a given root, so the
 * track itself stores no node.
 */
#include "engine/animation/track.h"

#include "engine/base/text.h"
#include "engine/scene/scenes.h"

namespace {

struct NodeProperty {
    std::string_view name;
    TrackTarget::Kind kind;
    bool addsToRest;
};

// "offset" and "turn" set the same properties as "position" and "rotation", but their keys count
// from the rest value.
constexpr NodeProperty NodeProperties[] = {
    {"position", TrackTarget::Kind::Position, false}, {"offset", TrackTarget::Kind::Position, true},
    {"rotation", TrackTarget::Kind::Rotation, false}, {"turn", TrackTarget::Kind::Rotation, true},
    {"scale", TrackTarget::Kind::Scale, false},       {"active", TrackTarget::Kind::Active, false},
};

/// The harmonic mean, and level at a peak: a curve with these slopes never overshoots its keys.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

}  // namespace

Track::Track(const Value::Member& written, float length, bool loop, bool linear)
    : name(written.key), where(written.value.where), linear(linear) {
    ReadName();
    glides = target.Glides();
    ReadKeys(written.value, length, loop);
    if (keys.empty()) throw ContentError(where, "the track " + name + " has no keys");
    // Slopes are joined across the seam only if both ends match. Listed keys of a loop do by
    // construction, as ReadKeys repeats the first at the end.
    Smooth(loop && keys.front().value == keys.back().value);
}

// For example, "arm/hand?:position.x" gives the path arm, hand, marks the track optional, and sets
// only lane 0 of the position.
void Track::ReadName() {
    const size_t colon = name.find(':');
    if (colon != std::string::npos) {
        isOptional = colon > 0 && name[colon - 1] == '?';
        nodePath = Split(name.substr(0, colon - isOptional), '/');
    }
    // Without a colon, npos + 1 wraps to 0 and the whole name is the property.
    const std::vector<std::string> rest = ReadProperty(Split(name.substr(colon + 1), '.'));
    const int32_t laneCount = target.LaneCount();
    // Three lanes give the mask 7.
    lanes = (1 << std::max(laneCount, 1)) - 1;
    if (rest.empty()) return;
    // The letter's place is its lane, so "a" of a colour is lane 3 and the mask becomes 8. Cutting
    // the letters to the lane count rejects "z" on a two-part vector.
    axis = std::string_view(laneCount == 4 ? "rgba" : "xyz").substr(0, laneCount).find(rest.front());
    if (rest.size() > 1 || rest.front().size() != 1 || axis == std::string::npos)
        throw ContentError(where, "the track " + name + " names no axis of its property");
    lanes = 1 << *axis;
}

/// Gives the words that follow the property.
std::vector<std::string> Track::ReadProperty(std::vector<std::string> words) {
    // The node's own property names are tried before component types, so they win over a type of
    // the same name.
    const auto own = std::ranges::find(NodeProperties, words.front(), &NodeProperty::name);
    if (own != std::end(NodeProperties)) {
        target.kind = own->kind;
        addsToRest = own->addsToRest;
        return {words.begin() + 1, words.end()};
    }
    target.type = Type::Find(words.front(), &TypeOf<Component>());
    if (!target.type || words.size() < 2) throw ContentError(where, "the track " + name + " names no property");
    target.kind = words[1] == "enabled" ? TrackTarget::Kind::Enabled : TrackTarget::Kind::Field;
    target.field = target.type->FindField(words[1]);
    if (target.kind == TrackTarget::Kind::Field && !target.field)
        throw ContentError(where, target.type->name + " has no field " + words[1]);
    return {words.begin() + 2, words.end()};
}

// Accepts a map from times to values, a single value held from time 0, or a list spread evenly
// over the clip.
void Track::ReadKeys(const Value& written, float length, bool loop) {
    if (written.IsMap()) {
        for (const auto& [time, value] : written.Members()) {
            const std::optional<double> seconds = ParseNumber(time);
            // Times are compared as floats, as they are stored: two that round to the same float
            // would give a span of zero, by which Smooth and Sample divide.
            if (!seconds || (!keys.empty() && static_cast<float>(*seconds) <= keys.back().time))
                value.Fail("the keys of a track stand at rising times");
            AddKey(static_cast<float>(*seconds), value);
        }
        return;
    }
    // Plain numbers in a list form one vector for a position, but separate keys for a single axis
    // or a scale.
    const bool isWholeVector = !axis && target.LaneCount() > 1 && target.kind != TrackTarget::Kind::Scale;
    const auto isNumber = [](const Value& item) { return item.IsScalar() && ParseNumber(item.AsText()); };
    if (!written.IsList() || (isWholeVector && std::ranges::all_of(written.Items(), isNumber)))
        return AddKey(0, written);

    const std::vector<Value>& items = written.Items();
    if (items.empty() || length <= 0) written.Fail("listed keys need a clip with a length");
    // Four items over 2 seconds make three intervals, the last key standing at 2. In a loop they
    // make four of 0.5 seconds, and a fifth key repeats the first.
    const int32_t intervals = std::max(Count(items) - (loop ? 0 : 1), 1);
    for (int32_t i = 0; i <= intervals; ++i)
        AddKey(length * (static_cast<float>(i) / intervals), items[i % items.size()]);
}

void Track::AddKey(float time, const Value& written) {
    Key& key = keys.emplace_back(Key{time});
    if (axis) {
        key.value[*axis] = written.AsFloat();
    } else {
        key.value = target.Parse(written);
    }
    // Kept in step with keys, so that WrittenAt can use the same index.
    if (target.LaneCount() == 0) writtenKeys.push_back(written);
}

// Inner keys take a slope from the rises on both sides: 1 and 3 per second give 1.5, while a
// change of direction gives 0. The end keys stay level unless the track wraps.
void Track::Smooth(bool wraps) {
    const size_t last = keys.size() - 1;
    const auto rise = [&](size_t from, size_t lane) {
        return (keys[from + 1].value[lane] - keys[from].value[lane]) / (keys[from + 1].time - keys[from].time);
    };
    for (size_t lane = 0; lane < Lanes().size(); ++lane) {
        for (size_t i = 1; i < last; ++i) keys[i].slope[lane] = SlopeBetween(rise(i - 1, lane), rise(i, lane));
        if (wraps && last > 0)
            keys[0].slope[lane] = keys[last].slope[lane] = SlopeBetween(rise(last - 1, lane), rise(0, lane));
    }
}

Owner Track::FindObject(Ref<SceneNode> root, bool searchScene) const {
    Ref<SceneNode> node = root;
    for (const std::string& step : nodePath) {
        if (!node) break;
        const bool isFirst = node == root;
        node = node->FindDescendant(step);
        // Only the first step may be found elsewhere in the scenes; later steps must lie below the
        // node found before.
        if (!node && isFirst && searchScene) node = Scenes::FindNode(step);
    }
    return target.On(node);
}

// A time on a key gives that key, and a time before the first gives index 0.
size_t Track::KeyBefore(float seconds) const {
    size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= seconds) ++index;
    return index;
}

Lanes Track::Sample(float seconds) const {
    const size_t index = KeyBefore(seconds);
    const Key& from = keys[index];
    // Values are held before the first key, after the last, and between keys that cannot glide.
    if (!glides || index + 1 == keys.size() || seconds <= from.time) return from.value;

    const Key& to = keys[index + 1];
    const float span = to.time - from.time, t = (seconds - from.time) / span;
    // A cubic Hermite curve: with level slopes it is a smooth step, where t = 0.25 gives a share
    // of about 0.156. Slopes are per second, hence the factor `span` below.
    const float share = linear ? t : t * t * (3 - 2 * t);
    const float leaving = linear ? 0 : span * t * (1 - t) * (1 - t), arriving = linear ? 0 : span * t * t * (t - 1);
    Lanes value;
    for (size_t lane = 0; lane < value.size(); ++lane)
        value[lane] = LerpUnclamped(from.value[lane], to.value[lane], share) + from.slope[lane] * leaving +
                      to.slope[lane] * arriving;
    return value;
}
