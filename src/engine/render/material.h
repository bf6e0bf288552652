#pragma once

#include "engine/data/asset.h"

/// A model's colours by name; a value is "#rrggbb" or another name.
using ColorNames = std::map<std::string, std::string>;

enum class Blend { Opaque, Alpha, Additive };

/// Paint over a model's own colours, with named parameters.
class Material : public Asset {
    DECLARE_TYPE(Material, Asset);

public:
    static constexpr std::string_view BaseColor = "_BaseColor";
    static constexpr std::string_view EmissionColor = "_EmissionColor";

    /// These know the two names above, and throw for any other.
    Color GetColor(std::string_view parameter) const;
    void SetColor(std::string_view parameter, Color value);
    /// A parameter that was never set is 0.
    float GetFloat(const std::string& parameter) const;
    void SetFloat(const std::string& parameter, float value) { parameters[parameter] = value; }

    /// Multiplies the model's colours, or with `flat` replaces them.
    Color color;
    bool flat = false;
    Color emission = Color::Black;
    bool emissionEnabled = true;
    /// Recolours the model's named colours.
    ColorNames colors;
    Blend blend = Blend::Opaque;
    bool unlit = false;

private:
    std::map<std::string, float> parameters;
};
