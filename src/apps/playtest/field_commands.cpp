/*
 * Commands that read, compare, set and call the running game's fields by a textual path. Subject
 * splits the path into a node, a type and a rest; Follow then walks the rest through reflection to
 * a Place. ReadPath and Show turn that into text, which Compares checks for `expect` and `wait
 * until`. In the other direction ReadWord turns a script word into a value for `set` and for the
 * arguments of `call`.
 */
#include "apps/playtest/playtest.h"
#include "engine/data/content_reader.h"
#include "engine/data/yaml.h"
#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/nearest.h"
#include "engine/scene/scenes.h"

namespace {
/// What a path such as "GameManager.gameData" or "Gate:Door.isOpen" starts at, and the rest of it.
struct Subject {
    const Type* type = nullptr;
    // May be empty when nothing of the type exists now; only Reflect insists on it, so a static
    // operation can be called without an object.
    Owner object;
    std::string rest;

    // "Gate:Door.isOpen" gives the node Gate, the type Door and the rest "isOpen". If the first
    // word after the node names no type, as in "Gate:position.x", all of "position.x" is the rest
    // and is read from the node itself. Without a node, an unknown type is a failure.
    explicit Subject(std::string_view path) {
        // Only the part before the first bracket is searched, so a colon inside an index does not
        // count as the end of a node name.
        const size_t colon = path.substr(0, path.find('[')).find(':');
        const Ref<SceneNode> node = colon == path.npos ? nullptr : Scenes::FindNode(path.substr(0, colon));
        if (colon != path.npos && !node) Playtest::Fail(fmt::format("there is no node \"{}\"", path.substr(0, colon)));
        // Without a colon, npos + 1 wraps round to 0 and nothing is removed.
        path.remove_prefix(colon + 1);

        // With no dot the whole path is the type name, and the clamping here and below makes the
        // rest empty instead of reaching past the end.
        const size_t dot = std::min(path.find('.'), path.size());
        type = Type::Find(path.substr(0, dot));
        if (!type && !node) Playtest::Fail(fmt::format("there is no type \"{}\"", path.substr(0, dot)));
        rest = type ? path.substr(std::min(dot + 1, path.size())) : path;
        object = type ? NearestOfType(*type, node) : Owner(node);
        if (!type) type = &TypeOf<SceneNode>();
    }

    Reflection Reflect() const {
        if (!object) Playtest::Fail(fmt::format("there is no {} now", type->name));
        return object->Reflect();
    }
};

/// A list's or map's length reads as its member "size".
Value ReadPath(const std::string& path) {
    const Subject subject(path);
    // A path that ends at the type shows the whole object.
    if (subject.rest.empty()) return Dump(subject.Reflect());
    // A real field is tried first, so a member that is itself called size wins over a list's
    // length.
    if (const Place place = Follow(subject.Reflect(), subject.rest)) return place.Dump();

    constexpr std::string_view Size = ".size";
    // For the rest "items.size" this follows "items" and gives its length. The suffix needs its
    // dot, so a rest of just "size" is not taken for a length.
    const Place list = subject.rest.ends_with(Size)
                           ? Follow(subject.Reflect(), subject.rest.substr(0, subject.rest.size() - Size.size()))
                           : Place{};
    if (!list || !list.shape->size) Playtest::Fail(path + " leads to no field");
    return static_cast<int64_t>(list.Size());
}

std::string Show(const Value& value) {
    if (value.GetKind() == Value::Kind::Number) return FormatNumber(value.AsFloat());
    return value.IsScalar() ? value.AsText() : value.ToText();
}

/// Checks `actual OP VALUE`, where the comparison is the word at `at`.
bool Compares(const std::string& actual, const Words& words, size_t at) {
    const std::string& comparison = words.Text(at);
    const std::string& expected = words.Text(at + 1);
    const auto left = ParseNumber(actual), right = ParseNumber(expected);
    // Two numbers compare by value, so 3 equals 3.0; if either side is no number, the texts must
    // match exactly.
    const bool equal = left && right ? *left == *right : actual == expected;
    // For != the bracket is false, which turns the answer round.
    if (comparison == "==" || comparison == "!=") return equal == (comparison == "==");
    if (comparison != "<" && comparison != ">") Playtest::Fail("a comparison is ==, !=, < or >");
    if (!left || !right) Playtest::Fail(fmt::format("{} and {} are not both numbers", actual, expected));
    return comparison == "<" ? *left < *right : *left > *right;
}

/// Checks the words `PATH OP VALUE`.
bool Holds(const Words& words) { return Compares(Show(ReadPath(words.Text(0))), words, 1); }

/// Takes references from the running scenes, by node name.
class ScriptReader final : public ContentReader {
    // The node itself is tried before its components, and the first component that the reference
    // accepts wins. With no such node the loop is skipped and the command fails.
    ObjectId Resolve(const Value& name, const Shape& reference) override {
        const Ref<SceneNode> node = Scenes::FindNode(name.AsText());
        if (node && reference.accepts(node.Get())) return node.Id();
        for (int32_t i = 0; node && i < node->ComponentCount(); ++i) {
            if (reference.accepts(node->ComponentAt(i).Get())) return node->ComponentAt(i).Id();
        }
        Playtest::Fail("there is no fitting node " + name.ToText());
    }
};

void ReadWord(Place place, const Words& words, size_t index) {
    // A quoted word is kept as text, while a bare one is read as YAML and may become a number or
    // another kind of value.
    ScriptReader().Read(place, words.IsQuoted(index) ? Value(words.Text(index)) : ReadYaml(words.Text(index), {}));
}
}  // namespace

PLAY_COMMAND("print") { play.output << words.Text(0) << " = " << Show(ReadPath(words.Text(0))) << '\n'; }

PLAY_COMMAND("expect") {
    if (!Holds(words)) Playtest::Fail(fmt::format("{} is {}", words.Text(0), Show(ReadPath(words.Text(0)))));
}

/// `expect time scale OP VALUE`: how fast the battle's clock runs against real time.
PLAY_COMMAND("expect time scale") {
    // Made into text in the same way as a field's number, so that Compares can serve both. There
    // is no path word here, so the operator is word 0.
    const std::string scale = FormatNumber(Time::Scale());
    if (!Compares(scale, words, 0)) Playtest::Fail("the time scale is " + scale);
}

PLAY_COMMAND("wait until") {
    // The path is resolved anew at each check, so the wait follows objects that are replaced. A
    // missing node, type or object fails in ReadPath and does not count as "not yet". Word 3 is
    // the optional limit.
    play.WaitUntil([&] { return Holds(words); }, words.NumberOr(3, Playtest::DefaultLimit), "that to hold");
}

PLAY_COMMAND("set") {
    const Subject subject(words.Text(0));
    // The length that ReadPath offers as "size" is worked out and has no Place, so it cannot be
    // set this way.
    const Place place = Follow(subject.Reflect(), subject.rest);
    if (!place) Playtest::Fail(words.Text(0) + " leads to no field");
    ReadWord(place, words, 1);
}

PLAY_COMMAND("call") {
    const Subject subject(words.Text(0));
    const Operation* operation = subject.type->FindOperation(subject.rest, words.Size() - 1);
    if (!operation) Playtest::Fail(fmt::format("{} has no operation \"{}\"", subject.type->name, subject.rest));
    if (operation->parameters.size() != words.Size() - 1) {
        Playtest::Fail(fmt::format("it takes {} arguments", operation->parameters.size()));
    }
    // The object is asked for only when the operation is not static. Argument 0 is word 1, since
    // word 0 is the path.
    operation->Call(operation->isStatic ? Reflection{} : subject.Reflect(),
                    [&](size_t index, Place argument) { ReadWord(argument, words, index + 1); });
}
