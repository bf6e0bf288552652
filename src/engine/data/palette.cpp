/*
 * Tries the plain notation before the theme, so a theme cannot redefine a colour that Color::Parse
 * already accepts.
 */
#include "engine/data/palette.h"

#include "engine/data/content_files.h"

std::optional<Color> ColorNamed(std::string_view name) {
    if (const std::optional<Color> plain = Color::Parse(name)) return plain;
    const Value* theme = ContentFiles::Find("theme");
    const Value* written = theme ? (*theme)["colors"].Find(name) : nullptr;
    return written ? Color::Parse(written->AsText()) : std::nullopt;
}
