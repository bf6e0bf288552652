/*
 * Turns layer names into small numbers, and sets of them into bit masks. Named gives an unknown
 * name the next free number, while the Read methods, which take content, first require that
 * application.yaml lists it.
 */
#include "engine/scene/layer.h"

#include "engine/scene/application_setting.h"

namespace {
constexpr size_t MostLayers = 32;

/// Numbers are handed out as names are first met, so code may name a layer before any content is mounted.
std::deque<std::string>& LayerNames() {
    // A deque, since Name() hands out references and adding at the end leaves them valid.
    static std::deque<std::string> names{"Default"};
    return names;
}
}  // namespace

Layer Layer::Named(std::string_view name) {
    auto& names = LayerNames();
    // An unknown name gives the list's size, which becomes its number: with only "Default" there,
    // the next is 1. The limit is met only when 32 names exist and none matches.
    const size_t position = std::ranges::find(names, name) - names.begin();
    if (position == MostLayers) throw std::length_error("there are too many layers");
    if (position == names.size()) names.emplace_back(name);
    Layer layer;
    layer.index = static_cast<uint8_t>(position);
    return layer;
}

const std::string& Layer::Name() const { return LayerNames().at(index); }

void Layer::Read(const Value& written) {
    const std::string name = written.AsText();
    const auto& listed = ApplicationSetting("layers").Items();
    if (std::ranges::find(listed, name, &Value::AsText) == listed.end()) {
        written.Fail(fmt::format("application.yaml lists no layer \"{}\"", name));
    }
    *this = Named(name);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= Layer::Named(name).Bit();
    return mask;
}

void LayerMask::Read(const Value& written) {
    bits = 0;
    if (const Value* excluded = written.Find("except")) {
        Read(*excluded);
        // Leaving out layer 0 sets every bit but the lowest, so layers named later are included
        // too.
        bits = ~bits;
    } else if (written.IsList()) {
        for (const Value& name : written.Items()) {
            Layer layer;
            layer.Read(name);
            bits |= layer.Bit();
        }
    } else if (written.AsText() == "all") {
        *this = All();
    } else {
        Read(Value::List({written}));
    }
}

Value LayerMask::Write() const {
    if (*this == All()) return "all";
    Value names = Value::List();
    for (const std::string& name : LayerNames()) {
        // The name is already listed, so Named does not grow the list being walked.
        if (Has(Layer::Named(name))) names.Append(name);
    }
    return names;
}
