/*
 * Loads a model's fields, bakes and caches its variants as meshes, and resolves colour names; a
 * variant stays cached while it is held or still being asked for.
 */
#include "engine/render/models/model.h"

#include "engine/render/models/model_baker.h"

DEFINE_TYPE(Model) {
    type.Folder("models");
    type.SharedWhenEqual();
    FIELD(colors);
    FIELD(colorsWith);
    FIELD(shapes);
    FIELD(pieces);
    FIELD(farBelow);
}

std::shared_ptr<const BakedModel> Model::Bake(const ModelVariant& variant) const {
    Baked& baked = variants[variant];
    if (!baked.model) baked.model = std::make_shared<BakedModel>(ModelBaker::Bake(*this, variant));
    baked.askedFor = true;
    return baked.model;
}

void Model::OnScenesChanged() {
    // Those who bake a variant for each use, as emitters do, keep it through the scene that uses it.
    for (auto at = variants.begin(); at != variants.end();) {
        // The exchange clears the mark, so an unheld variant survives the first change after its
        // last request and goes at the second. A use count of 1 is the cache's own handle.
        const bool unused = !std::exchange(at->second.askedFor, false) && at->second.model.use_count() == 1;
        at = unused ? variants.erase(at) : std::next(at);
    }
}

std::optional<Color> Model::FindColor(std::string name, const ColorNames& names) {
    // The bound ends cycles: with a naming b and b naming a, the loop stops after two steps.
    for (size_t step = 0; step < names.size() && names.contains(name); ++step) name = names.at(name);
    if (!name.starts_with('#')) {
        const std::shared_ptr<Model> palette = Assets::Load<Model>("models/Palette");
        if (palette && palette->colors.contains(name)) name = palette->colors.at(name);
    }
    return Color::Parse(name);
}
