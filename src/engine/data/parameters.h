#pragma once

#include "engine/data/value.h"

/// The values that `$name` and `$(...)` stand for in one template or asset.
class Parameters {
public:
    Parameters() = default;
    /// Adds names to those of an outer set, which must outlive this one.
    Parameters(Value values, const Parameters* outer) : values(std::move(values)), outer(outer) {}

    /// Fills a document's `params` from `given`, and takes what it used out of `given`.
    static Parameters Declare(const Value& declared, Value& given, Location usedAt);
    /// Whether a document has parameters without a default, and so cannot stand alone.
    static bool AreRequiredBy(const Value& document);
    /// Throws for the first name that is left in `given`.
    static void RefuseUnknown(const Value& given, std::string_view path);

    Value Substitute(const Value& written) const;
    std::string SubstituteKey(const std::string& key, Location where) const;
    /// A name, then members and indexes: "light.sun", "size.0".
    const Value& Lookup(std::string_view path, Location where) const;

private:
    Value SubstituteText(const std::string& text, Location where) const;

    Value values;
    const Parameters* outer = nullptr;
};

/// False for null, false, 0 and whatever is empty.
bool IsTruthy(const Value& value);
/// Works out the inside of `$(...)`.
Value Evaluate(std::string_view expression, const Parameters& parameters, Location where);
