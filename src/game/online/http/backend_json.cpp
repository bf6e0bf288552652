/*
 * Converts between reflected records and JSON values. Write and Read choose by the kind of the
 * place, and the helpers for records and lists call them again for each member or element, so
 * nesting is handled by recursion. Kinds without a case of their own must be scalars and are
 * copied directly.
 */
#include "game/online/http/backend_json.h"

#include "engine/base/text.h"
#include "engine/data/type.h"

namespace BackendJson {
namespace {

using Kind = Shape::Kind;

/// A record's own members come before those of its base.
Value WriteRecord(Reflection record) {
    Value json = Value::Map();
    // Walks from the record's type up to its bases. The declaredIn test writes each field at the
    // level that declares it, so an inherited field does not appear twice.
    for (const Type* type = record.type; type; type = type->base)
        for (const Field& field : type->fields)
            if (field.saved && field.declaredIn == type) json.Set(field.name, Write(field.In(record)));
    return json;
}

Value WriteList(Place list) {
    Value json = Value::List();
    for (size_t index = 0; index < list.Size(); ++index) json.Append(Write(list.At(index)));
    return json;
}

Value WriteEnumeration(Place place) { return ShapeMaker::ReadEnum(place.shape->enumeration(), place.Get()); }

/// By way of its shortest text, so that 0.1f is not sent as 0.10000000149011612.
Value WriteFloat(Place place) {
    const float number = *static_cast<const float*>(place.address);
    // JSON has no NaN or infinity, so those are sent as 0.
    return std::isfinite(number) ? ParseNumber(fmt::format("{}", number)).value() : 0.0;
}

const Value* FindInAnyCase(const Value& json, std::string_view name) {
    // An exact name wins over one in another case: with both "Id" and "id" present, the field "id"
    // takes "id". Otherwise the first member that matches without case is used.
    if (const Value* exact = json.Find(name)) return exact;
    const std::string wanted = ToLower(name);
    for (const auto& member : json.Members())
        if (ToLower(member.key) == wanted) return &member.value;
    return nullptr;
}

void ReadRecord(Reflection record, const Value& json) {
    if (!json.IsMap()) json.Fail("expected an object");
    for (const Field& field : record.type->fields) {
        if (!field.saved) continue;
        const Value* member = FindInAnyCase(json, field.name);
        // Blank records would pass for answers, such as a server clock that reads the year 1.
        if (field.required && (!member || (member->IsNull() && field.shape->kind == Kind::Record)))
            json.Fail(fmt::format("{} is missing", field.name));
        // An absent member leaves the field as it was, while an explicit null goes on to Read,
        // which resets it.
        if (member) Read(field.In(record), *member);
    }
}

void ReadList(Place list, const Value& json) {
    if (!json.IsList()) json.Fail("expected an array");
    // The list takes the array's length before its elements are read, so an empty array empties
    // it.
    list.Resize(json.Items().size());
    for (size_t index = 0; index < list.Size(); ++index) Read(list.At(index), json.Items()[index]);
}

}  // namespace

Value Write(Place place) {
    switch (place.Kind()) {
        case Kind::Record: return WriteRecord(place.Target());
        case Kind::List: return WriteList(place);
        case Kind::Optional: return place.Size() > 0 ? Write(place.At(0)) : Value();
        case Kind::Enumeration: return WriteEnumeration(place);
        case Kind::Float: return WriteFloat(place);
        default: break;
    }
    // This is a mistake in a record's definition, not in the data. It is therefore no
    // ContentError, and a handler for bad answers does not catch it.
    if (!place.shape->IsScalar()) throw std::logic_error("backend records hold only values");
    return place.Get();
}

void Read(Place place, const Value& json) {
    // Comes before the choice by kind, so null resets a record or list instead of failing as the
    // wrong type.
    if (json.IsNull()) return place.Reset();
    switch (place.Kind()) {
        case Kind::Record: return ReadRecord(place.Target(), json);
        case Kind::List: return ReadList(place, json);
        // An optional needs its one element before there is a place to read the value into.
        case Kind::Optional: place.Resize(1); return Read(place.At(0), json);
        default: break;
    }
    if (!place.shape->IsScalar()) throw std::logic_error("backend records hold only values");
    place.Set(json);
}

}  // namespace BackendJson
