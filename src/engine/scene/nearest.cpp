/*
 * Resolves a type to one object. Asset types take the first asset loaded from the configured
 * place; component types are sought in the ancestors, then in each ancestor's subtree, then in all
 * scenes.
 */
#include "engine/scene/nearest.h"

#include "engine/scene/application_setting.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace {
// An inactive match is returned only when this list has no active one, yet it still beats active
// ones in later, wider searches.
Ref<Component> BestAmong(const std::vector<Ref<Component>>& components, const Type& type) {
    Ref<Component> best;
    for (const Ref<Component>& component : components) {
        if (!component->IsA(type)) continue;
        if (component->Node()->IsActive()) return component;
        if (!best) best = component;
    }
    return best;
}
}  // namespace

Owner NearestOfType(const Type& type, Ref<SceneNode> from) {
    if (type.IsA(TypeOf<Asset>())) {
        const auto assets = Assets::LoadAll(ApplicationSetting("singletonAssets").AsText(), type);
        return assets.empty() ? nullptr : assets.front().As<Asset>().get();
    }
    for (Ref<SceneNode> node = from; node; node = node->Parent()) {
        if (const auto above = BestAmong(node->GetAll<Component>(), type)) return above;
    }
    // Without a `from`, both loops are skipped.
    for (Ref<SceneNode> node = from; node; node = node->Parent()) {
        if (const auto beside = BestAmong(node->GetAllInChildren<Component>(Inactive::Include), type)) return beside;
    }
    return BestAmong(Scenes::FindAll<Component>(Inactive::Include), type);
}
