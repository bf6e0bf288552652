/*
 * Replaces dollar expressions throughout a tree of values. Substitute walks lists and maps,
 * SubstituteText cuts each text at its dollars, and Evaluate works out each piece, coming back to
 * Lookup for names. Declare has to run before RefuseUnknown on the same `given`, because it takes
 * out the names it knows and whatever remains counts as unknown.
 */
#include "engine/data/parameters.h"

#include "engine/base/text.h"

namespace {
// The text "required" is a marker, so it cannot serve as an ordinary default.
bool IsRequired(const Value& fallback) { return fallback.IsText() && fallback.AsText() == "required"; }
bool StartsName(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool ContinuesName(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// The length of the name or bracketed expression that a text starts with; 0 when it starts with neither.
size_t ExpressionLength(std::string_view text, Location where) {
    // A dot ends a bare name: "$light.sun" looks up "light" and keeps ".sun" as text, while
    // "$(light.sun)" reaches the member.
    if (!text.empty() && StartsName(text[0])) return std::ranges::find_if_not(text, ContinuesName) - text.begin();
    if (!text.starts_with('(')) return 0;
    for (size_t length = 0, depth = 0; length < text.size(); ++length) {
        if (text[length] == '(') ++depth;
        // The text starts with a bracket, so `depth` is at least 1 here. "(a + (b)) c" gives 9.
        if (text[length] == ')' && --depth == 0) return length + 1;
    }
    throw ContentError(where, fmt::format("${} lacks its closing bracket", text));
}

const Value* MemberOf(const Value& value, const std::string& name) {
    const auto index = ParseInt(name);
    if (!value.IsList() || !index) return value.Find(name);
    // An index outside the list gives null, which Lookup turns into an empty value and not an
    // error.
    return *index >= 0 && std::cmp_less(*index, value.Items().size()) ? &value.Items()[*index] : nullptr;
}
}  // namespace

Parameters Parameters::Declare(const Value& declared, Value& given, Location usedAt) {
    Parameters parameters;
    for (const auto& [name, fallback] : declared.Members()) {
        if (given.Find(name)) {
            parameters.values.Set(name, given.Take(name));
        } else if (IsRequired(fallback)) {
            throw ContentError(usedAt, fmt::format("the parameter \"{}\" is required", name));
        } else {
            // A default can use the parameters that come before it; naming a later one throws in
            // Lookup.
            parameters.values.Set(name, parameters.Substitute(fallback));
        }
    }
    return parameters;
}

bool Parameters::AreRequiredBy(const Value& document) {
    return std::ranges::any_of(document["params"].Members(), IsRequired, &Value::Member::value);
}

void Parameters::RefuseUnknown(const Value& given, std::string_view path) {
    for (const auto& [name, value] : given.Members()) value.Fail(fmt::format("{} has no parameter \"{}\"", path, name));
}

Value Parameters::Substitute(const Value& written) const {
    if (written.IsText()) return SubstituteText(written.AsText(), written.where);
    if (!written.IsList() && !written.IsMap()) return written;

    Value result = written.IsList() ? Value::List() : Value::Map();
    result.where = written.where;
    if (written.IsList()) {
        for (const Value& item : written.Items()) result.Append(Substitute(item));
        return result;
    }
    for (const auto& [key, value] : written.Members()) {
        Value substituted = Substitute(value);
        // A member that turns null through substitution is dropped, so an optional parameter can
        // leave a field out. A null written as such stays, and so do null items of a list.
        if (value.IsNull() || !substituted.IsNull())
            result.Set(SubstituteKey(key, value.where), std::move(substituted));
    }
    return result;
}

std::string Parameters::SubstituteKey(const std::string& key, Location where) const {
    return Contains(key, "$") ? SubstituteText(key, where).AsText() : key;
}

Value Parameters::SubstituteText(const std::string& text, Location where) const {
    std::string result;
    std::string_view rest = text;
    for (size_t dollar = 0; (dollar = rest.find('$')) != rest.npos;) {
        result += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        const size_t length = ExpressionLength(rest, where);
        // "$$x" gives "$x", and a dollar before anything else, as in "$5", stands for itself.
        if (length == 0) {
            result += '$';
            if (rest.starts_with('$')) rest.remove_prefix(1);
            continue;
        }
        Value value = Evaluate(rest.substr(0, length), *this, where);
        // A computed value has no place of its own, so it takes that of the text for later errors.
        if (value.where.line == 0) value.where = where;
        // An expression that fills the whole text keeps its kind, so "$size" can give a list;
        // beside other text it becomes text. Results are not scanned again for dollars.
        if (length + 1 == text.size()) return value;
        result += value.AsText();
        rest.remove_prefix(length);
    }
    Value whole(result.append(rest));
    whole.where = where;
    return whole;
}

const Value& Parameters::Lookup(std::string_view path, Location where) const {
    const std::vector<std::string> names = Split(path, '.');
    const Value* value = values.Find(names[0]);
    // Only the first name decides which set answers. An inner "light" without "sun" gives null,
    // even if the outer "light" has one.
    if (!value && outer) return outer->Lookup(path, where);
    if (!value) throw ContentError(where, fmt::format("no parameter \"{}\"", names[0]));

    // Static, because the caller gets a reference to it.
    static const Value nothing;
    for (size_t i = 1; value && i < names.size(); ++i) value = MemberOf(*value, names[i]);
    return value ? *value : nothing;
}

bool IsTruthy(const Value& value) {
    if (value.IsList()) return !value.Items().empty();
    if (value.IsMap()) return !value.Members().empty();
    const std::string text = value.AsText();
    // Text that is no number parses to nothing, which differs from 0.0 and so counts as true;
    // "0.00" counts as false.
    return !text.empty() && text != "false" && ParseNumber(text) != 0.0;
}
