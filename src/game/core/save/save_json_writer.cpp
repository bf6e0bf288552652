/*
 * Walks a reflected record into a tree of values and prints that tree behind a byte-order mark. An
 * object that shared fields reach more than once is written in full at its first place and as a
 * reference at the others. Which objects recur is known only at the end of a walk, so a record
 * with repeats is walked twice, and the ids found by the first walk are put in place by the
 * second.
 */
#include "engine/base/text.h"
#include "game/core/save/save_json.h"
#include "game/core/save/save_json_text.h"

namespace SaveJson {
namespace {

/// Seven digits, so that 0.85f is written 0.85; rounding the largest floats would turn them into infinities.
Value Rounded(float number) {
    // Written as a negation so that NaN, which fails every comparison, leaves here too, along with
    // the infinities and the largest float of either sign.
    if (!(std::abs(number) < std::numeric_limits<float>::max())) return double{number};
    return ParseNumber(FormatNumber(number)).value();
}

// Puts the type's name beside an integer, a number or a text; every other kind passes through
// bare. Numbers are narrowed to float first, so digits beyond a float's precision are lost.
Value Boxed(const Value& content) {
    const auto box = [](Value inner, std::string_view type) {
        return Value::Map({{std::string(ContentKey), std::move(inner)}, {std::string(TypeKey), type}});
    };
    switch (content.GetKind()) {
        case Value::Kind::Integer: return box(content, BoxedInteger);
        case Value::Kind::Number: return box(Rounded(static_cast<float>(content.AsDouble())), BoxedFloat);
        case Value::Kind::Text: return box(content, BoxedText);
        default: return content;
    }
}

class Writer {
public:
    Value WriteRoot(Reflection record) {
        Value tree = WriteFields(record);
        if (ids.empty()) return tree;
        // Only now is it known which first occurrences need their "$id".
        seen.clear();
        // The ids outlive the clearing of `seen`, so this walk repeats the numbers of the first.
        return WriteFields(record);
    }

private:
    Value Write(Place place) {
        switch (place.Kind()) {
            case Shape::Kind::Float: return Rounded(*static_cast<float*>(place.address));
            case Shape::Kind::Leaf: return WriteLeaf(place);
            case Shape::Kind::Record: return WriteFields(place.Target());
            case Shape::Kind::Shared: return WriteShared(place);
            case Shape::Kind::Optional: return place.Size() > 0 ? Write(place.At(0)) : Value();
            case Shape::Kind::List: return WriteList(place);
            case Shape::Kind::Map: return WriteMap(place);
            // Fields of these two kinds are already dropped by IsSaved; an element of such a kind
            // inside a container becomes an empty value.
            case Shape::Kind::Reference:
            case Shape::Kind::Link: return {};
            default: return place.Get();
        }
    }

    static Value WriteLeaf(Place place) {
        Value value = place.Get();
        if (place.shape == &ShapeFor<Value>::shape) return Boxed(value);
        const std::string_view axes = AxesOf(place);
        if (axes.empty()) return value;
        Value vector = Value::Map();
        for (size_t axis = 0; axis < axes.size(); ++axis) {
            vector.Set(axes.substr(axis, 1), Rounded(value.Items().at(axis).AsFloat()));
        }
        return vector;
    }

    Value WriteFields(Reflection record) {
        Value members = Value::Map();
        for (const Field& field : record.type->fields) {
            if (IsSaved(field)) members.Set(field.name, Write(field.In(record)));
        }
        return members;
    }

    Value WriteShared(Place place) {
        const Reflection record = place.Target();
        if (!record) return {};
        // The address is marked before the fields are written, so an object that contains itself
        // ends in a reference and not in endless recursion. try_emplace keeps an id once given, so
        // a third meeting refers to the same number as the second.
        if (!seen.insert(record.address).second) {
            const int32_t id = ids.try_emplace(record.address, Count(ids)).first->second;
            return Value::Map({{std::string(RefKey), std::to_string(id)}});
        }
        Value members = WriteFields(record);
        // In the first walk this finds an id only for an object met again within its own fields;
        // later repeats need the second walk.
        if (const auto id = ids.find(record.address); id != ids.end()) members.Set(IdKey, std::to_string(id->second));
        if (record.type != &place.shape->type()) members.Set(TypeKey, record.type->fullName);
        return members;
    }

    Value WriteList(Place place) {
        Value items = Value::List();
        for (size_t index = 0; index < place.Size(); ++index) items.Append(Write(place.At(index)));
        return items;
    }

    Value WriteMap(Place place) {
        Value members = Value::Map();
        for (size_t index = 0; index < place.Size(); ++index) {
            members.Set(place.KeyAt(index).AsText(), Write(place.At(index)));
        }
        return members;
    }

    std::unordered_set<const void*> seen;
    std::unordered_map<const void*, int32_t> ids;
};

}  // namespace

bool IsSaved(const Field& field) {
    return field.saved && field.shape->kind != Shape::Kind::Reference && field.shape->kind != Shape::Kind::Link;
}

// One letter for each component, in the order of the value's items; empty for a shape that is not
// a vector.
std::string_view AxesOf(Place place) {
    if (place.shape == &ShapeFor<Vec2>::shape) return "xy";
    return place.shape == &ShapeFor<Vec3>::shape ? "xyz" : "";
}

std::string Write(Reflection record) {
    return std::string(SaveJsonText::ByteOrderMark) + SaveJsonText::Print(Writer().WriteRoot(record));
}

}  // namespace SaveJson
