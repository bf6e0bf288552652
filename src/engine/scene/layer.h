#pragma once

#include "engine/data/value.h"

/// One of at most 32 groups that queries and cameras pick nodes by; content/application.yaml lists their names.
class Layer {
public:
    constexpr Layer() = default;
    static Layer Named(std::string_view name);

    const std::string& Name() const;
    constexpr int32_t Index() const { return index; }
    constexpr uint32_t Bit() const { return 1u << index; }
    bool operator==(const Layer&) const = default;

    void Read(const Value& written);
    Value Write() const { return Name(); }

private:
    uint8_t index = 0;
};

/// A set of layers. Content writes a name, a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Has(Layer layer) const { return (bits & layer.Bit()) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    void Read(const Value& written);
    Value Write() const;
};
