/*
 * Describes emitters to the type system and converts a Spread to and from content.
 */
#include "engine/render/effects/emitter.h"

void Spread::Read(const Value& written) {
    // A single 3 becomes 3 to 3, so Pick needs no special case.
    const Vec2 ends = written.IsList() ? ::Read<Vec2>(written) : Vec2::One * written.AsFloat();
    *this = {ends.x, ends.y};
}

// Writes both ends even when they are equal, which reads back the same.
Value Spread::Write() const { return Value::List({low, high}); }

DEFINE_TYPE(Emitter) {
    type.Folder("emitters");
    type.SharedWhenEqual();
    FIELD(sprite);
    FIELD(model);
    FIELD(burst);
    FIELD(rate);
    FIELD(delay);
    FIELD(life);
    FIELD(at);
    FIELD(radius);
    FIELD(area);
    FIELD(direction);
    FIELD(spread);
    FIELD(speed);
    FIELD(gravity);
    FIELD(drag);
    FIELD(drift);
    FIELD(local);
    FIELD(size);
    FIELD(grow);
    FIELD(spin);
    FIELD(stretch);
    FIELD(level);
    FIELD(colors);
    FIELD(fadeIn);
    FIELD(glow);
}
