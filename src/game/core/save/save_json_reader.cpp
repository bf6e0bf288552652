/*
 * Fills an existing record from saved JSON, guided by its field table. The text is first parsed
 * into a tree, then the ids in the tree are indexed, and only then are fields read, each place
 * choosing its own way of reading by its kind. References are resolved through the index, and
 * shared records are remembered so that several places can point at one object. A depth limit and
 * a step budget bound the work that references can cause.
 */
#include "game/core/save/save_json.h"
#include "game/core/save/save_json_text.h"

namespace SaveJson {
namespace {

[[noreturn]] void Fail(const std::string& reason) { throw std::runtime_error(reason); }

// A plain value passes through unchanged, while {"$type":"Int","$content":5} becomes the integer
// 5.
Value Unboxed(const Value& written) {
    if (!written.IsMap()) return written;
    const std::string type = written[TypeKey].AsText();
    if (type == BoxedInteger) return written[ContentKey].AsInt();
    if (type == BoxedFloat) return written[ContentKey].AsDouble();
    if (type == BoxedText) return written[ContentKey].AsText();
    Fail("a boxed value has an unknown type");
}

/// The text is outside input: it creates only types that fit their member, and does work in step with its length.
class Reader {
public:
    // Indexing the whole tree first lets a reference stand before the record it names. The index
    // points into the tree, so the root must outlive the reader.
    Reader(const Value& root, size_t textLength) : stepsLeft(textLength) { IndexIds(root); }

    void ReadFields(Reflection record, const Value& written, int32_t depth) {
        if (!written.IsMap()) Fail(record.type->name + " is not written as a record");
        // The record already exists and can't change its type, so a derived type is refused here
        // too. ReadShared creates the named type first and so passes.
        if (&TypeNamedIn(written, *record.type) != record.type) Fail(record.type->name + " has another type");
        for (const auto& [name, member] : written.Members()) {
            SpendStep();
            const Field* field = record.type->FindField(name);
            // Members without a saved field are ignored, which normally covers "$id" and "$type"
            // as well.
            if (field && IsSaved(*field)) Read(field->In(record), member, depth + 1);
        }
    }

private:
    void IndexIds(const Value& value) {
        if (value.IsList()) {
            for (const Value& item : value.Items()) IndexIds(item);
        } else if (value.IsMap()) {
            // When an id occurs twice, the first value in the text keeps it.
            if (const Value* id = value.Find(IdKey)) ids.emplace(id->AsText(), &value);
            for (const auto& member : value.Members()) IndexIds(member.value);
        }
    }

    void SpendStep() {
        // Each member or item takes up at least one character, so a text without references can't
        // run out. With 100 characters, the 101st step fails.
        if (stepsLeft-- == 0) Fail("references repeat too much of the text");
    }

    const Value& Resolve(const Value& written) const {
        const Value* reference = written.IsMap() ? written.Find(RefKey) : nullptr;
        if (!reference) return written;
        const auto found = ids.find(reference->AsText());
        if (found == ids.end()) Fail("a reference leads nowhere");
        return *found->second;
    }

    static const Value& Unwrapped(const Value& written) {
        const Value* content = written.IsMap() ? written.Find(ContentKey) : nullptr;
        // Takes the content out of a wrapper: {"$id":"3","$content":[1,2]} is read as [1,2].
        return content ? *content : written;
    }

    static const Type& TypeNamedIn(const Value& written, const Type& declared) {
        const Value* name = written.IsMap() ? written.Find(TypeKey) : nullptr;
        const Type* type = name ? Type::Find(name->AsText(), &declared) : &declared;
        // The declared type is the upper bound, so a name in the text can select that type or one
        // derived from it and nothing else.
        if (!type || !type->IsA(declared)) Fail("a type does not fit " + declared.name);
        return *type;
    }

    void Read(Place place, const Value& occurrence, int32_t depth) {
        // A record that contains itself ends here too.
        if (depth > SaveJsonText::MaxDepth) Fail("records are nested too deeply");
        const Value& written = Resolve(occurrence);
        // Comes before the choice by kind, so null resets a place of any kind, including those
        // that otherwise ignore the text.
        if (written.IsNull()) return place.Reset();
        switch (place.Kind()) {
            case Shape::Kind::Float: return ReadFloat(place, Unwrapped(written));
            // Passed on with its wrapper, because a boxed value needs the "$type" beside its
            // content.
            case Shape::Kind::Leaf: return ReadLeaf(place, written);
            case Shape::Kind::Record: return ReadFields(place.Target(), written, depth);
            case Shape::Kind::Shared: return ReadShared(place, written, depth);
            case Shape::Kind::Optional: place.Resize(1); return Read(place.At(0), written, depth + 1);
            case Shape::Kind::List: return ReadList(place, Unwrapped(written), depth);
            case Shape::Kind::Map: return ReadMap(place, written, depth);
            // Anything but null leaves these places as they were.
            case Shape::Kind::Reference:
            case Shape::Kind::Link: return;
            default: return place.Set(Unwrapped(written));
        }
    }

    /// Unlike content, a save may hold the infinities and not-a-number.
    static void ReadFloat(Place place, const Value& written) {
        *static_cast<float*>(place.address) = static_cast<float>(written.AsDouble());
    }

    static void ReadLeaf(Place place, const Value& written) {
        if (place.shape == &ShapeFor<Value>::shape) return place.Set(Unboxed(written));
        if (AxesOf(place).empty()) return place.Set(written);
        Value numbers = Value::List();
        // Collects the numbers in the order of the axes, not of the text: with axes x and y,
        // {"y":2,"x":1} gives [1,2].
        for (const char axis : AxesOf(place)) numbers.Append(written[std::string(1, axis)]);
        place.Set(numbers);
    }

    void ReadShared(Place place, const Value& written, int32_t depth) {
        // Keyed by the value's address in the tree. A reference has been resolved to the original
        // by now, so both occurrences find the same record.
        if (!records.contains(&written)) {
            const SharedRecord record = TypeNamedIn(written, place.shape->type()).Create();
            if (!record.pointer) Fail(place.shape->type().name + " cannot be created");
            ReadFields(record.Reflect(), written, depth);
            // Stored only after its fields are read, so a record that contains itself isn't found
            // here and recurses until the depth limit stops it.
            records.emplace(&written, record);
        }
        // The record may have been created for a place with another declared type, so the fit is
        // tested for each place.
        if (!place.Point(records.at(&written))) Fail("a reference does not fit " + place.shape->type().name);
    }

    void ReadList(Place place, const Value& written, int32_t depth) {
        if (!written.IsList()) Fail("a list is not written as one");
        // The text replaces the old content instead of adding to it.
        place.Reset();
        for (const Value& item : written.Items()) {
            SpendStep();
            // No reader of a list of records expects a hole in it.
            if (item.IsNull() && place.shape->element->kind == Shape::Kind::Shared) continue;
            place.Resize(place.Size() + 1);
            Read(place.At(place.Size() - 1), item, depth + 1);
        }
    }

    void ReadMap(Place place, const Value& written, int32_t depth) {
        place.Reset();
        for (const auto& [key, member] : written.Members()) {
            SpendStep();
            // "$id" labels the map for references and is not an entry of it.
            if (key != IdKey) Read(place.Insert(key), member, depth + 1);
        }
    }

    size_t stepsLeft;
    std::map<std::string, const Value*> ids;
    std::unordered_map<const Value*, SharedRecord> records;
};

}  // namespace

bool Read(std::string_view text, Reflection record) {
    const Value root = SaveJsonText::Parse(text);
    if (root.IsNull()) return false;
    // Parsing is complete before a field changes, so malformed JSON leaves the record untouched.
    // An error found from here on, such as a type that doesn't fit, leaves the fields read before
    // it already overwritten.
    Reader(root, text.size()).ReadFields(record, root, 0);
    return true;
}

}  // namespace SaveJson
