/*
 * Blends numbers or colours between keys by finding the two keys around a time. Both kinds of
 * curve load their keys through ReadKeys, which refuses times that run backwards, and the binary
 * search in StretchAt depends on that order. Each Evaluate answers for empty keys and for times at
 * or beyond the ends first, so the search and its step to the next key happen only strictly
 * inside. Code that fills the keys directly has to keep the same order.
 */
#include "engine/data/curve.h"

#include "engine/data/shape_of.h"

namespace {
/// The index of the key that starts the stretch around `time`, which lies strictly inside the keys.
template <class Key>
size_t StretchAt(const std::vector<Key>& keys, float time) {
    // Steps back from the first key later than `time`. With keys at 0, 1, 1 and 2, time 1 finds
    // index 3 and gives 2, so a jump takes its later value and the stretch has a length.
    return std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin() - 1;
}

/// Reads `[time, value]` pairs, or values that are spaced evenly from 0 to 1.
template <class Key, class T>
std::vector<Key> ReadKeys(const Value& written) {
    if (written.IsScalar()) return {{0, Read<T>(written)}};
    std::vector<Key> keys;
    // Three values land at 0, 0.5 and 1. The floor of 1 keeps a single value from dividing by
    // zero.
    const float lastIndex = std::max(1.0f, static_cast<float>(written.Items().size()) - 1);
    for (const Value& item : written.Items()) {
        const bool timed = item.IsList() && item.Items().size() == 2;
        const float time = timed ? item.Items()[0].AsFloat() : static_cast<float>(keys.size()) / lastIndex;
        // Equal times pass and make a jump. The negated test also refuses a NaN time after the
        // first key.
        if (!keys.empty() && !(time >= keys.back().time)) item.Fail("keys must be in order of time");
        keys.push_back({time, Read<T>(timed ? item.Items()[1] : item)});
    }
    return keys;
}

/// Flat at the ends and at every peak, so that the curve never overshoots.
float SlopeAt(const std::vector<Curve::Key>& keys, size_t index) {
    if (index == 0 || index + 1 == keys.size()) return 0;
    const auto slope = [&](size_t from) {
        // The floor on the time keeps a jump between keys of equal time from dividing by zero.
        return (keys[from + 1].value - keys[from].value) / std::max(keys[from + 1].time - keys[from].time, 1e-6f);
    };
    const float before = slope(index - 1), after = slope(index);
    // The harmonic mean leans towards the gentler side: slopes 1 and 3 give 1.5, not 2. Opposite
    // or flat slopes give 0, which also rules out a zero divisor.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}
}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time, length = keys.back().time - start;
    if (wrap != Wrap::Clamp) time = start + (wrap == Wrap::Loop ? Repeat : PingPong)(time - start, length);
    // NaN fails every comparison, so the negated form ends it here instead of letting it reach the
    // search.
    if (!(time > start)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    const size_t index = StretchAt(keys, time);
    const Key from = keys[index], to = keys[index + 1];
    const float t = InverseLerp(from.time, to.time, time);
    if (!smooth) return Lerp(from.value, to.value, t);
    // SmoothStep is flat at both keys. The bend is 0 there too, but tilts the curve to the slope
    // of each key, so neighbouring stretches meet without a corner. The length turns slope per
    // time into slope per `t`.
    const float bend = t * (1 - t) * (SlopeAt(keys, index) * (1 - t) - SlopeAt(keys, index + 1) * t);
    return SmoothStep(from.value, to.value, t) + bend * (to.time - from.time);
}

// Resets everything first, so a field that the map leaves out gets its default and not an earlier
// value.
void Curve::Read(const Value& written) {
    *this = {};
    if (!written.IsMap()) {
        keys = ReadKeys<Key, float>(written);
        return;
    }
    for (const auto& [name, value] : written.Members()) {
        if (name == "keys") {
            keys = ReadKeys<Key, float>(value);
        } else if (name == "smooth") {
            smooth = value.AsBool();
        } else if (name == "wrap") {
            // The leading colons are needed because the member Read hides the free template.
            wrap = ::Read<Wrap>(value);
        } else {
            value.Fail(fmt::format("a curve has no field \"{}\"", name));
        }
    }
}

Value Curve::Write() const {
    Value pairs = Value::List();
    for (const Key& key : keys) pairs.Append(Value::List({key.time, key.value}));
    return Value::Map({{"keys", pairs}, {"smooth", smooth}, {"wrap", NameOf(wrap)}});
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White;
    if (!(time > keys.front().time)) return keys.front().color;
    if (time >= keys.back().time) return keys.back().color;
    const size_t index = StretchAt(keys, time);
    return Lerp(keys[index].color, keys[index + 1].color, InverseLerp(keys[index].time, keys[index + 1].time, time));
}

void Gradient::Read(const Value& written) { keys = ReadKeys<Key, Color>(written); }

Value Gradient::Write() const {
    Value pairs = Value::List();
    for (const Key& key : keys) pairs.Append(Value::List({key.time, key.color.ToText()}));
    return pairs;
}
