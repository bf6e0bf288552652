/*
 * Works out the copies that a node's `repeat`, `scatter` and `each` keys ask for. CopiesOf settles
 * the count, then gives each copy its parameters, offset, turn and scale. NodeCopy::Place later
 * applies those to the node's own position, rotation and scale. Row and scatter offsets add up, so
 * one node may use both.
 */
#include "engine/scene/copies.h"

#include "engine/base/random.h"
#include "engine/data/content_reader.h"

namespace {
constexpr int32_t MostCopies = 20'000;

struct Row {
    std::optional<int32_t> count;
    Vec3 step;
    Vec3 turn;
    int32_t columns = 0;
    Vec3 rowStep;

    INLINE_RECORD(Row) {
        FIELD(count).Main();
        FIELD(step);
        FIELD(turn);
        FIELD(columns);
        FIELD(rowStep);
    }

    // With 3 columns, index 7 falls in row 2, column 1, and moves by step + rowStep * 2; without
    // columns it moves by step * 7. The turn grows with the whole index either way.
    void Place(NodeCopy& copy, int32_t index) const {
        const int32_t row = columns > 0 ? index / columns : 0;
        copy.offset += step * static_cast<float>(index - row * columns) + rowStep * static_cast<float>(row);
        copy.turn += turn * static_cast<float>(index);
    }
};

struct Scatter {
    std::optional<int32_t> count;
    Vec2 area;
    int32_t seed = 0;
    float turn = 360;
    Vec2 scale = Vec2::One;
    float clear = 0;

    INLINE_RECORD(Scatter) {
        FIELD(count);
        FIELD(area);
        FIELD(seed);
        FIELD(turn);
        FIELD(scale);
        FIELD(clear);
    }

    void Place(NodeCopy& copy, RandomStream& random) const {
        constexpr int MostTries = 100;
        Vec3 spot;
        // Draws again while the spot is nearer to the centre than `clear`. After 100 tries the
        // last spot stands, so a `clear` wider than the area still ends.
        for (int tries = 0; tries == 0 || (tries < MostTries && spot.Length() < clear); ++tries) {
            spot = {random.Range(-area.x, area.x) / 2, 0, random.Range(-area.y, area.y) / 2};
        }
        copy.offset += spot;
        copy.turn.y += random.Range(-turn, turn) / 2;
        copy.scale = random.Range(scale.x, scale.y);
    }
};

template <class Layout>
Layout ReadLayout(const Value& written) {
    Layout layout;
    ContentReader().Read(PlaceOf(layout), written);
    return layout;
}

/// An entry of `each` may leave out what another gives; that parameter is then null.
Value EntryParameters(const std::vector<Value>& entries, size_t index) {
    // A plain entry such as "red" becomes the parameter `item`.
    if (!entries[index].IsMap()) return Value::Map({{"item", entries[index]}});
    Value parameters = entries[index];
    for (const Value& other : entries) {
        for (size_t i = 0; other.IsMap() && i < other.Members().size(); ++i) {
            // From {a: 1} and {b: 2}, the first copy gets a = 1 and b = null.
            if (!parameters.Find(other.Members()[i].key)) parameters.Set(other.Members()[i].key, {});
        }
    }
    return parameters;
}
}  // namespace

void NodeCopy::Place(Value& node) const {
    const auto change = [&](std::string_view key, Vec3 fallback, const auto& how) {
        Vec3 vector = how(node[key].IsNull() ? fallback : Read<Vec3>(node[key]));
        node.Set(key, PlaceOf(vector).Get());
    };
    if (offset != Vec3::Zero) change("position", Vec3::Zero, [this](Vec3 position) { return position + offset; });
    if (turn != Vec3::Zero) change("rotation", Vec3::Zero, [this](Vec3 angles) { return angles + turn; });
    if (scale != 1) change("scale", Vec3::One, [this](Vec3 size) { return size * scale; });
}

bool IsCopyKey(std::string_view key) { return key == "repeat" || key == "scatter" || key == "each"; }

std::optional<std::vector<NodeCopy>> CopiesOf(const Value& node, const Parameters& parameters) {
    if (std::ranges::none_of(node.Members(), IsCopyKey, &Value::Member::key)) return std::nullopt;
    const auto row = ReadLayout<Row>(parameters.Substitute(node["repeat"]));
    const auto scatter = ReadLayout<Scatter>(parameters.Substitute(node["scatter"]));
    const Value each = parameters.Substitute(node["each"]);

    // `each` decides the count before `repeat`, and `repeat` before `scatter`. With none given, -1
    // fails the range check below. 0 passes it and yields an empty list, unlike the nullopt of a
    // node that is written once.
    const int32_t count = node.Find("each") ? Count(each.Items()) : row.count.value_or(scatter.count.value_or(-1));
    if (count < 0 || count > MostCopies) node.Fail(fmt::format("the count of copies must be from 0 to {}", MostCopies));

    // One stream serves the copies in order, so the same seed and layout give the same places
    // again.
    RandomStream random(static_cast<uint64_t>(scatter.seed));
    std::vector<NodeCopy> copies(count);
    for (int32_t index = 0; index < count; ++index) {
        NodeCopy& copy = copies[index];
        copy.parameters = Value::Map({{"index", index}, {"number", index + 1}, {"count", count}});
        if (node.Find("each")) {
            for (Value entry = EntryParameters(each.Items(), index); auto& [name, value] : entry.EditMembers()) {
                copy.parameters.Set(name, std::move(value));
            }
        }
        row.Place(copy, index);
        // The default turn of a Scatter is 360, so without this test a plain `repeat` would be
        // turned at random.
        if (node.Find("scatter")) scatter.Place(copy, random);
    }
    return copies;
}
