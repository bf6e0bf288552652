/*
 * Converts between JSON text and Value, recursing through lists and maps in both directions.
 * Reading walks the tree that nlohmann parses and turns its failures into ContentError; writing
 * joins the pieces itself and leaves only scalars and keys to the library.
 */
#include "engine/data/json.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int32_t MaxNesting = 64;

[[noreturn]] void Refuse(std::string_view reason) { throw ContentError({"JSON", 1}, reason); }

Value ToValue(const nlohmann::json& json, int32_t depth) {
    if (depth > MaxNesting) Refuse("nested too deeply");
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    // Has to come before the integer case, which would cut 1.5 down to 1. Unsigned numbers too
    // large for int64_t become doubles and may lose their last digits.
    if (json.is_number_float() || (json.is_number_unsigned() && json.get<uint64_t>() > INT64_MAX))
        return json.get<double>();
    if (json.is_number()) return json.get<int64_t>();
    if (json.is_null()) return {};
    if (json.is_array()) {
        std::vector<Value> items;
        for (const auto& item : json) items.push_back(ToValue(item, depth + 1));
        return Value::List(std::move(items));
    }
    std::vector<Value::Member> members;
    // The library keeps object keys sorted, so members arrive in that order and not in the order
    // of the text.
    for (const auto& member : json.items()) members.push_back({member.key(), ToValue(member.value(), depth + 1)});
    return Value::Map(std::move(members));
}

std::string Write(const nlohmann::json& scalar) {
    // By default `dump` throws on bytes that are not UTF-8. Numbers that are not finite come out
    // as null.
    return scalar.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Value ReadJson(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) Refuse("not well formed");
    return ToValue(json, 0);
}

std::string WriteJson(const Value& value) {
    std::vector<std::string> pieces;
    switch (value.GetKind()) {
        case Value::Kind::Null: return "null";
        case Value::Kind::Flag: return Write(value.AsBool());
        case Value::Kind::Integer: return Write(value.AsLong());
        case Value::Kind::Number: return Write(value.AsDouble());
        case Value::Kind::Text: return Write(value.AsText());
        case Value::Kind::List:
            for (const Value& item : value.Items()) pieces.push_back(WriteJson(item));
            return fmt::format("[{}]", fmt::join(pieces, ","));
        case Value::Kind::Map:
            for (const auto& member : value.Members())
                pieces.push_back(Write(member.key) + ":" + WriteJson(member.value));
            // Doubled braces are how fmt writes a single one.
            return fmt::format("{{{}}}", fmt::join(pieces, ","));
    }
    return {};
}
