/*
 * Reads, dumps and navigates variables whose C++ type is known only through the function pointers
 * of a Shape. A path is cut up by TakeStep and walked by StepInto, which gives an empty Place as
 * soon as a step leads nowhere. Dumping alternates between DumpPlace for one variable and
 * DumpFields for an object, and passes a depth along so that it ends.
 */
#include "engine/data/place.h"

#include "engine/base/text.h"
#include "engine/data/type.h"

namespace {
// A record at depth 8 still shows its fields, which are at depth 9; a record found there is
// written as its type's name. Without the limit, records that point to each other would recurse
// forever.
constexpr int DeepestDump = 8;

Value DumpPlace(Place place, int depth);

Value DumpFields(Reflection object, int depth) {
    Value map = Value::Map();
    for (const Field& field : object.type->fields) map.Set(field.name, DumpPlace(field.In(object), depth + 1));
    return map;
}

Value DumpPlace(Place place, int depth) {
    using Kind = Shape::Kind;
    Value result;
    switch (place.Kind()) {
        case Kind::Record:
        case Kind::Shared:
        case Kind::Reference: {
            const Reflection target = place.Target();
            if (!target) return result;
            // A record held by value is expanded even if it derives from Object; only one reached
            // through a pointer or reference is cut to its name.
            const bool standsAlone = place.Kind() != Kind::Record && target.type->IsA(TypeOf<Object>());
            return standsAlone || depth > DeepestDump ? Value(target.type->name) : DumpFields(target, depth);
        }
        case Kind::Optional: return place.Size() > 0 ? DumpPlace(place.At(0), depth) : result;
        case Kind::List:
            result.EditItems();
            for (size_t i = 0; i < place.Size(); ++i) result.Append(DumpPlace(place.At(i), depth + 1));
            return result;
        case Kind::Map:
            result.EditMembers();
            for (size_t i = 0; i < place.Size(); ++i)
                result.Set(place.KeyAt(i).AsText(), DumpPlace(place.At(i), depth + 1));
            return result;
        default: return place.Get();
    }
}

/// Takes the next name or bracketed key off a path.
std::string_view TakeStep(std::string_view& path) {
    // From "levels[1].points" successive calls take "levels", "1" and "points". A bracketed key
    // ends only at "]", so it may contain dots. The extra 1 drops that "]", and std::min covers a
    // path that lacks it.
    const bool bracketed = path.starts_with('[');
    if (bracketed || path.starts_with('.')) path.remove_prefix(1);
    const std::string_view step = path.substr(0, path.find_first_of(bracketed ? "]" : ".["));
    path.remove_prefix(std::min(step.size() + (bracketed ? 1 : 0), path.size()));
    return step;
}

Place FieldOf(Reflection object, std::string_view name) {
    const Field* field = object ? object.type->FindField(name) : nullptr;
    return field ? field->In(object) : Place{};
}

// An optional is transparent: the step applies to the value it holds. List indexes are compared as
// text, so "1" finds the second element and "01" finds none.
Place StepInto(Place place, std::string_view step) {
    if (place.shape->target) return FieldOf(place.Target(), step);
    if (place.Kind() == Shape::Kind::Optional) return place.Size() > 0 ? StepInto(place.At(0), step) : Place{};
    for (size_t i = 0; place.shape->element && i < place.Size(); ++i) {
        if (step == (place.shape->keyAt ? place.KeyAt(i).AsText() : std::to_string(i))) return place.At(i);
    }
    return {};
}
}  // namespace

std::shared_ptr<void> SharedRecord::As(const Type& base) const {
    if (!pointer || !type->IsA(base)) return nullptr;
    // Shares ownership with the original pointer, but holds the address of the base part.
    return {pointer, type->Upcast(pointer.get(), base)};
}

bool Place::IsEmpty() const {
    if (shape->target) return !Target();
    if (shape->size) return Size() == 0;
    // Only kinds without a target or size get here, so a scalar counts as empty just when it reads
    // as null or empty text.
    const Value value = Get();
    return value.IsNull() || (value.IsText() && value.AsText().empty());
}

SharedRecord Place::Share() const {
    const Reflection target = Target();
    return target ? SharedRecord{target.type, {shape->share(address), target.address}} : SharedRecord{};
}

bool Place::Point(const SharedRecord& record) const {
    const std::shared_ptr<void> declared = record.As(shape->type());
    // An empty record passes this test and clears the pointer; only a record of another type is
    // refused.
    if (record.pointer && !declared) return false;
    shape->point(address, declared);
    return true;
}

Place Place::Follow(std::string_view path) const {
    // TakeStep shortens any path that is not empty, so the loop ends. An empty path gives this
    // place itself.
    Place place = *this;
    while (place && !path.empty()) place = StepInto(place, TakeStep(path));
    return place;
}

Value Place::Dump() const { return DumpPlace(*this, 0); }

Place Follow(Reflection object, std::string_view path) {
    const Place first = FieldOf(object, TakeStep(path));
    return first.Follow(path);
}

Value Dump(Reflection object) { return object ? DumpFields(object, 0) : Value(); }
