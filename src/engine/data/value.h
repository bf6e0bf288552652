#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Where something was written.
struct Location {
    const char* file = "";
    int32_t line = 0;

    /// Keeps the file's name for the life of the process.
    static Location In(std::string_view file, int32_t line = 1);
    std::string ToText() const;
};

/// A mistake in content or other data; its message reads "file:line: reason".
class ContentError : public std::runtime_error {
public:
    ContentError(Location where, std::string_view reason);
};

/// A tree of nothing, flags, numbers, texts, lists and ordered maps: what YAML and JSON both say.
class Value {
public:
    enum class Kind { Null, Flag, Integer, Number, Text, List, Map };
    struct Member;

    Value();
    Value(bool flag);
    Value(int32_t integer) : Value(static_cast<int64_t>(integer)) {}
    Value(int64_t integer);
    Value(double number);
    Value(std::string text);
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();
    static Value List(std::vector<Value> items = {});
    static Value Map(std::vector<Member> members);
    static Value Map();

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

    /// YAML scalars are all text, so these parse text too. Each throws ContentError on a value of another sort.
    bool AsBool() const;
    int32_t AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsText() const;

    /// Null counts as an empty list or map.
    const std::vector<Value>& Items() const;
    const std::vector<Member>& Members() const;
    std::vector<Value>& EditItems();
    std::vector<Member>& EditMembers();

    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// A missing member reads as null.
    const Value& operator[](std::string_view key) const;
    Value& Set(std::string_view key, Value value);
    Value& Append(Value item);
    /// Removes a member and gives it; null when there is none.
    Value Take(std::string_view key);
    /// Lays `patch` over this value. Maps merge by member; anything else replaces, as does a map with `use` or
    /// `extends`.
    void Merge(Value patch);

    /// One line in YAML's flow style, for messages and cache keys.
    std::string ToText() const;
    [[noreturn]] void Fail(std::string_view reason) const;

    Location where;

private:
    Kind kind = Kind::Null;
    int64_t integer = 0;
    double number = 0;
    std::string text;
    std::vector<Value> items;
    std::vector<Member> members;
};

struct Value::Member {
    std::string key;
    Value value;
};
