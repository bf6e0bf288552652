/*
 * Stores, converts, searches and merges the tree that content is read into. One object has a field
 * for each sort of data, and `kind` tells which of them counts. The As functions check it, convert
 * where they can and otherwise end in Fail, which throws with the value's own `where`. Append, and
 * Set with a new key, go through EditItems and EditMembers, which turn a null into a list or map
 * and refuse other kinds. Members lie in a vector in the order they were added, so a lookup walks
 * it from the front.
 */
#include "engine/data/value.h"

#include <mutex>
#include <set>

#include <fmt/format.h>

#include "engine/base/text.h"

// A Location holds a bare pointer, so the name must outlive it. Nodes of a set stay put while
// others are added, and the set is never destroyed, so the pointer holds even during shutdown. The
// lock lets several threads add names.
Location Location::In(std::string_view file, int32_t line) {
    static std::mutex mutex;
    static auto* const names = new std::set<std::string, std::less<>>;
    const std::scoped_lock lock(mutex);
    return {names->emplace(file).first->c_str(), line};
}

std::string Location::ToText() const { return fmt::format("{}:{}", file, line); }

ContentError::ContentError(Location where, std::string_view reason)
    : std::runtime_error(where.line > 0 ? fmt::format("{}: {}", where.ToText(), reason) : std::string(reason)) {}

Value::Value() = default;
// A flag shares `integer`: true is kept as 1.
Value::Value(bool flag) : kind(Kind::Flag), integer(flag) {}
Value::Value(int64_t integer) : kind(Kind::Integer), integer(integer) {}
Value::Value(double number) : kind(Kind::Number), number(number) {}
Value::Value(std::string text) : kind(Kind::Text), text(std::move(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::List(std::vector<Value> items) {
    Value list;
    // A new value is null, which EditItems accepts; even an empty vector thus gives a list and not
    // a null.
    list.EditItems() = std::move(items);
    return list;
}

Value Value::Map(std::vector<Member> members) {
    Value map;
    map.EditMembers() = std::move(members);
    return map;
}

Value Value::Map() { return Map({}); }

bool Value::AsBool() const {
    if (kind == Kind::Flag) return integer != 0;
    // Other kinds have an empty text and fail here too, so the integer 1 does not read as true.
    if (text != "true" && text != "false") Fail("expected true or false, found " + ToText());
    return text == "true";
}

int32_t Value::AsInt() const {
    const int64_t whole = AsLong();
    // 3000000000 fits AsLong but is refused here, where the cast would change it.
    if (whole < INT32_MIN || whole > INT32_MAX) Fail(ToText() + " is out of range");
    return static_cast<int32_t>(whole);
}

int64_t Value::AsLong() const {
    if (kind == Kind::Integer) return integer;
    // 3.0 gives 3, while 3.5 and NaN do not pass. The bound stays below 2^63, about 9.22e18, from
    // where on the cast would be undefined.
    if (kind == Kind::Number && number == std::floor(number) && std::abs(number) < 9e18) {
        return static_cast<int64_t>(number);
    }
    if (const auto parsed = ParseLong(text)) return *parsed;
    Fail("expected a whole number, found " + ToText());
}

float Value::AsFloat() const { return static_cast<float>(AsDouble()); }

double Value::AsDouble() const {
    if (kind == Kind::Number) return number;
    if (kind == Kind::Integer) return static_cast<double>(integer);
    if (const auto parsed = ParseNumber(text)) return *parsed;
    Fail("expected a number, found " + ToText());
}

std::string Value::AsText() const {
    if (IsList() || IsMap()) Fail("expected text, found " + ToText());
    // Null gives its empty text, not the word null. Text is returned as it is, since ToText would
    // put quotes around it.
    return IsText() || IsNull() ? text : ToText();
}

const std::vector<Value>& Value::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list, found " + ToText());
    return items;
}

const std::vector<Value::Member>& Value::Members() const {
    if (!IsMap() && !IsNull()) Fail("expected a map, found " + ToText());
    return members;
}

std::vector<Value>& Value::EditItems() {
    // Called for its check: it throws on a wrong kind before `kind` is changed.
    Items();
    kind = Kind::List;
    return items;
}

std::vector<Value::Member>& Value::EditMembers() {
    Members();
    kind = Kind::Map;
    return members;
}

// On a value that is not a map `members` is empty, so this finds nothing and does not throw.
// Adding or removing a member can leave the pointer dangling.
const Value* Value::Find(std::string_view key) const {
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? nullptr : &found->value;
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Value::operator[](std::string_view key) const {
    // One shared null for all misses; it has no place, so an error raised on it names no file or
    // line.
    static const Value nothing;
    const Value* found = Find(key);
    return found ? *found : nothing;
}

Value& Value::Set(std::string_view key, Value value) {
    // A value built in code takes the map's place, so that errors about it still lead somewhere.
    if (value.where.line == 0) value.where = where;
    if (Value* existing = Find(key)) return *existing = std::move(value);
    return EditMembers().emplace_back(Member{std::string(key), std::move(value)}).value;
}

Value& Value::Append(Value item) { return EditItems().emplace_back(std::move(item)); }

Value Value::Take(std::string_view key) {
    const auto found = std::ranges::find(members, key, &Member::key);
    if (found == members.end()) return {};
    // Moved out first, because erase shifts the later members over this one.
    Value taken = std::move(found->value);
    members.erase(found);
    return taken;
}

void Value::Merge(Value patch) {
    const bool startsAfresh = patch.Find("use") || patch.Find("extends");
    // {a: 1, b: {c: 2}} under {b: {d: 3}} becomes {a: 1, b: {c: 2, d: 3}}. A patch of {b: null}
    // leaves b in the map as null, and a list is replaced whole.
    if (!IsMap() || !patch.IsMap() || startsAfresh) {
        *this = std::move(patch);
        return;
    }
    if (patch.where.line > 0) where = patch.where;
    for (auto& [key, value] : patch.members) {
        if (Value* existing = Find(key)) {
            existing->Merge(std::move(value));
        } else {
            members.push_back({std::move(key), std::move(value)});
        }
    }
}

std::string Value::ToText() const {
    std::vector<std::string> pieces;
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Flag: return integer ? "true" : "false";
        case Kind::Integer: return std::to_string(integer);
        case Kind::Number: return FormatNumber(number);
        // Backslashes are doubled first; the other way round, those put before the quotes would be
        // doubled as well.
        case Kind::Text: return '"' + ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\"") + '"';
        case Kind::List:
            for (const Value& item : items) pieces.push_back(item.ToText());
            return "[" + Join(pieces, ", ") + "]";
        case Kind::Map:
            for (const auto& [key, value] : members) pieces.push_back(key + ": " + value.ToText());
            return "{" + Join(pieces, ", ") + "}";
    }
    return {};
}

void Value::Fail(std::string_view reason) const {
    // Reasons often quote a value through ToText, which can be a whole tree, so the message is
    // cut.
    constexpr size_t LongestReason = 400;
    throw ContentError(where, reason.substr(0, LongestReason));
}
