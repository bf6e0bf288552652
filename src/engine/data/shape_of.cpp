/*
 * Converts between Value and the built-in scalar, time, vector and colour types, and defines their
 * Shape constants. Each constant pairs a reader with a writer through the Scalar template, which
 * turns them into the get and set that Place calls. Readers report unfit input through Value::Fail
 * and count on it not to return. The two ShapeMaker functions at the end serve every enumeration
 * and every reference type.
 */
#include "engine/data/shape_of.h"

#include "engine/base/text.h"
#include "engine/data/palette.h"

namespace {
// Accepts any length from fewest to most, so callers may index the first `fewest` numbers without
// a check of their own.
std::vector<float> ReadNumbers(const Value& value, size_t fewest, size_t most) {
    if (!value.IsList() || value.Items().size() < fewest || value.Items().size() > most) {
        value.Fail(fmt::format("expected a list of {} numbers, found {}", fewest, value.ToText()));
    }
    std::vector<float> numbers;
    for (const Value& item : value.Items()) numbers.push_back(item.AsFloat());
    return numbers;
}

Value WriteNumbers(std::initializer_list<float> numbers) {
    return Value::List(std::vector<Value>(numbers.begin(), numbers.end()));
}

Vec2 ReadVec2(const Value& value) {
    // One number fills both components: 2 reads as (2, 2).
    if (value.IsScalar()) return Vec2::One * value.AsFloat();
    const auto numbers = ReadNumbers(value, 2, 2);
    return {numbers[0], numbers[1]};
}

Vec3 ReadVec3(const Value& value) {
    if (value.IsScalar()) return Vec3::One * value.AsFloat();
    const auto numbers = ReadNumbers(value, 3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

Color ReadColor(const Value& value) {
    if (value.IsList()) {
        const auto numbers = ReadNumbers(value, 3, 4);
        // Three numbers leave the colour opaque, with an alpha of 1; a fourth replaces that alpha.
        return {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
    }
    const auto color = ColorNamed(value.AsText());
    if (!color) value.Fail("expected a colour such as \"#ffb020\" or a name from the theme, found " + value.ToText());
    return *color;
}

template <class T>
T ReadTime(const Value& value) {
    const auto time = T::Parse(value.AsText());
    if (!time) value.Fail("expected a time, found " + value.ToText());
    return *time;
}

// Reader and Writer are template arguments, so the lambdas capture nothing and can become the
// plain function pointers that Shape stores. std::invoke lets them be free functions, member
// functions or AsItIs alike.
template <class T, auto Reader, auto Writer>
constexpr Shape Scalar(Shape::Kind kind) {
    Shape shape = ShapeMaker::Plain<T>(kind);
    shape.get = [](const void* place) { return Value(std::invoke(Writer, ShapeMaker::As<T>(place))); };
    shape.set = [](void* place, const Value& value) { ShapeMaker::As<T>(place) = std::invoke(Reader, value); };
    return shape;
}

// Stands in where a type needs no conversion, such as the writer of a float or both directions of
// a Value.
constexpr std::identity AsItIs;
Value WriteVec2(Vec2 v) { return WriteNumbers({v.x, v.y}); }
Value WriteVec3(Vec3 v) { return WriteNumbers({v.x, v.y, v.z}); }
// Goes through ReadVec3, so a single number sets all three Euler angles.
Rotation ReadRotation(const Value& value) { return Rotation::Euler(ReadVec3(value)); }
Value WriteRotation(Rotation rotation) { return WriteVec3(rotation.EulerAngles()); }
}  // namespace

// constinit guarantees that these exist before any dynamic initialisation runs, so code that runs
// before main can use them whatever the order of the source files.
constinit const Shape ShapeFor<bool>::shape = Scalar<bool, &Value::AsBool, AsItIs>(Shape::Kind::Flag);
constinit const Shape ShapeFor<int32_t>::shape = Scalar<int32_t, &Value::AsInt, AsItIs>(Shape::Kind::Integer);
constinit const Shape ShapeFor<int64_t>::shape = Scalar<int64_t, &Value::AsLong, AsItIs>(Shape::Kind::Integer);
constinit const Shape ShapeFor<float>::shape = Scalar<float, &Value::AsFloat, AsItIs>(Shape::Kind::Float);
constinit const Shape ShapeFor<double>::shape = Scalar<double, &Value::AsDouble, AsItIs>(Shape::Kind::Double);
constinit const Shape ShapeFor<std::string>::shape = Scalar<std::string, &Value::AsText, AsItIs>(Shape::Kind::Text);
constinit const Shape ShapeFor<DateTime>::shape =
    Scalar<DateTime, &ReadTime<DateTime>, &DateTime::ToText>(Shape::Kind::Date);
constinit const Shape ShapeFor<TimeSpan>::shape =
    Scalar<TimeSpan, &ReadTime<TimeSpan>, &TimeSpan::ToText>(Shape::Kind::Span);
constinit const Shape ShapeFor<Vec2>::shape = Scalar<Vec2, &ReadVec2, &WriteVec2>(Shape::Kind::Leaf);
constinit const Shape ShapeFor<Vec3>::shape = Scalar<Vec3, &ReadVec3, &WriteVec3>(Shape::Kind::Leaf);
constinit const Shape ShapeFor<Rotation>::shape = Scalar<Rotation, &ReadRotation, &WriteRotation>(Shape::Kind::Leaf);
constinit const Shape ShapeFor<Color>::shape = Scalar<Color, &ReadColor, &Color::ToText>(Shape::Kind::Leaf);
constinit const Shape ShapeFor<Value>::shape = Scalar<Value, AsItIs, AsItIs>(Shape::Kind::Leaf);

// Names are tried before numbers, so an entry whose name looks like a number wins. A parsed number
// is returned as it is, without a look at the entries. The list of names is built only for the
// error message.
int64_t ShapeMaker::ReadEnum(const Enumeration& enumeration, const Value& value) {
    const std::string text = value.AsText();
    if (const auto number = enumeration.NumberOf(text)) return *number;
    if (const auto number = ParseInt(text)) return *number;
    std::vector<std::string> names;
    for (const auto& entry : enumeration.Entries()) names.push_back(entry.name);
    value.Fail(fmt::format("{} is not one of {}", value.ToText(), Join(names, ", ")));
}

// One function serves every Ref<T>, because the place is read as an ObjectId whatever T is. An id
// that resolves to no object gives an empty Reflection.
Reflection ShapeMaker::ReferenceTarget(void* place) {
    const Object* target = As<ObjectId>(place).Resolve();
    return target ? target->Reflect() : Reflection{};
}
