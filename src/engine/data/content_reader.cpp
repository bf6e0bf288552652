/*
 * Fills objects from written values by following the shape of each place. Read chooses by kind and
 * calls itself for the parts of lists, maps and optionals, while ReadFields matches written names
 * to the fields of a type. References and checks for required fields go through Later, which a
 * derived reader can put off until its objects exist, and Resolve is where it gives paths a
 * meaning. Shared assets come from AssetStore, whose Make reads their fields with a ContentReader
 * in turn.
 */
#include "engine/data/content_reader.h"

#include "engine/data/asset_store.h"

namespace {
/// Whether a list was written for one element that is itself a list, as `[1, 2, 3]` is for a list of vectors.
bool IsOneVector(Place list, const Value& written) {
    const Shape* element = list.shape->element;
    const bool ofVectors = element == &ShapeFor<Vec2>::shape || element == &ShapeFor<Vec3>::shape;
    // The test for an empty list is needed because all_of is true for one. For a list of Vec3, [1,
    // 2, 3] is one vector, while [[1, 2, 3], [4, 5, 6]] holds lists and stays two.
    return ofVectors && !written.Items().empty() && std::ranges::all_of(written.Items(), &Value::IsScalar);
}

[[noreturn]] void RefuseField(const Type& type, const std::string& name, const Value& value) {
    std::string known;
    for (const Field& field : type.fields) {
        if (!field.runTime) known.append(known.empty() ? "; it has " : ", ").append(field.name);
    }
    value.Fail(fmt::format("{} has no field \"{}\"{}", type.name, name, known));
}
}  // namespace

void ContentReader::Read(Place place, const Value& written) {
    using Kind = Shape::Kind;
    // A null record still goes to ReadFields, so that its required fields are checked.
    if (written.IsNull() && place.Kind() != Kind::Record) return place.Reset();
    switch (place.Kind()) {
        case Kind::Record: return ReadFields(place.Target(), written);
        case Kind::Shared: return ReadShared(place, written);
        case Kind::List: return ReadList(place, written);
        case Kind::Link: return place.shape->load(place.address, written, *this);
        // The step captures copies, since it may run after this call has returned; the address in
        // `place` has to stay valid until then.
        case Kind::Reference: return Later([this, place, written] { place.Id() = Resolve(written, *place.shape); });
        case Kind::Optional: place.Resize(1); return Read(place.At(0), written);
        case Kind::Map:
            place.Reset();
            for (const auto& [name, value] : written.Members()) {
                Value key(name);
                // The key is made from a bare name, so it borrows the place of its value for error
                // messages.
                key.where = value.where;
                Read(place.Insert(key), value);
            }
            return;
        default: return place.Set(written);
    }
}

void ContentReader::ReadFields(Reflection object, const Value& written) {
    const Type& type = *object.type;
    const auto readEach = [&](const Value& fields) {
        for (const auto& [name, value] : fields.Members()) {
            // `is` has already served to choose the type and is no field.
            if (name == "is") continue;
            const Field* field = type.FindField(name);
            if (!field || field->runTime) RefuseField(type, name, value);
            Read(field->In(object), value);
        }
    };
    // A plain map is read as it stands, which spares the copy that LongForm makes.
    if (written.IsMap() && !type.shorthand) {
        readEach(written);
    } else {
        readEach(LongForm(type, written));
    }
    if (std::ranges::any_of(type.fields, &Field::required)) {
        // Comes after the fields have been read, so that with a reader that puts steps off in
        // order, references are filled in before they are checked.
        Later([object, where = written.where] { CheckRequired(object, where); });
    }
}

Value ContentReader::LongForm(const Type& type, const Value& written) {
    Value fields = type.shorthand && !written.IsNull() ? type.shorthand(written) : written;
    if (!fields.IsMap() && !fields.IsNull()) {
        // Searches from the back, so the last field marked as main takes the value. With a main
        // field "amount", 5 becomes {amount: 5}.
        const auto main = std::find_if(type.fields.rbegin(), type.fields.rend(), std::mem_fn(&Field::main));
        if (main == type.fields.rend())
            written.Fail(fmt::format("expected the fields of a {}, found {}", type.name, written.ToText()));
        fields = Value::Map({{std::string(main->name), fields}});
    }
    fields.where = written.where;
    for (auto& [name, value] : fields.EditMembers()) {
        if (value.where.line == 0) value.where = written.where;
    }
    return fields;
}

const Type& ContentReader::NamedType(const Value& name, const Type& within) {
    const Type* type = Type::Find(name.AsText(), &within);
    if (!type) name.Fail(fmt::format("no {} type {}", within.name, name.ToText()));
    return *type;
}

void ContentReader::CheckRequired(Reflection object, Location where) {
    for (const Field& field : object.type->fields) {
        if (field.required && field.In(object).IsEmpty()) {
            throw ContentError(where, fmt::format("{} needs its field \"{}\"", object.type->name, field.name));
        }
    }
}

ObjectId ContentReader::Resolve(const Value& path, const Shape&) {
    // Only "." is accepted here, and it gives an empty id.
    if (path.AsText() != ".") path.Fail("only a scene or template can refer to a node");
    return {};
}

void ContentReader::ReadShared(Place place, const Value& written) {
    const Type& declared = place.shape->type();
    if (declared.IsA(TypeOf<Asset>())) {
        place.Point(AssetStore::Instance().Read(written, declared));
        return;
    }
    const Value* name = written.Find("is");
    // Anything that is no asset is made anew for each place, as the type named by `is` or else the
    // declared one.
    const SharedRecord record = (name ? NamedType(*name, declared) : declared).Create();
    if (!record.pointer) written.Fail(fmt::format("say with `is` which kind of {} this is", declared.name));
    place.Point(record);
    ReadFields(record.Reflect(), written);
}

void ContentReader::ReadList(Place place, const Value& written) {
    place.Reset();
    // A single value counts as a list of one, so 5 reads like [5]; an empty list leaves the place
    // empty.
    if (!written.IsList() || IsOneVector(place, written)) {
        place.Resize(1);
        return Read(place.At(0), written);
    }
    // The list gets its full size first: references are filled in later, at these addresses.
    place.Resize(written.Items().size());
    for (size_t i = 0; i < written.Items().size(); ++i) Read(place.At(i), written.Items()[i]);
}
