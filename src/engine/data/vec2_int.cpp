/*
 * Reads a pair from a list of exactly two whole numbers and writes it back.
 */
#include "engine/data/vec2_int.h"

void Vec2Int::Read(const Value& written) {
    if (!written.IsList() || written.Items().size() != 2) written.Fail("expected two whole numbers");
    x = written.Items()[0].AsInt();
    y = written.Items()[1].AsInt();
}

Value Vec2Int::Write() const { return Value::List({x, y}); }
