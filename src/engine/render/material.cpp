/*
 * Gives access to a material's two colours and its numbers by parameter name.
 */
#include "engine/render/material.h"

namespace {

// Returns which member is meant rather than its value, so that reading and writing share one
// lookup and refuse the same names.
Color Material::*ColorNamed(std::string_view parameter) {
    if (parameter == Material::BaseColor) return &Material::color;
    if (parameter == Material::EmissionColor) return &Material::emission;
    throw std::invalid_argument(fmt::format("a material has no colour \"{}\"", parameter));
}

}  // namespace

DEFINE_TYPE(Material) {
    type.Folder("materials");
    FIELD(color);
    FIELD(flat);
    FIELD(emission);
    FIELD(emissionEnabled);
    FIELD(colors);
    FIELD(blend);
    FIELD(unlit);
    FIELD(parameters);
}

Color Material::GetColor(std::string_view parameter) const { return this->*ColorNamed(parameter); }

void Material::SetColor(std::string_view parameter, Color value) { this->*ColorNamed(parameter) = value; }

float Material::GetFloat(const std::string& parameter) const {
    // Looking up with find leaves the map as it is, so asking for an unset parameter does not add
    // it.
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? 0 : found->second;
}
