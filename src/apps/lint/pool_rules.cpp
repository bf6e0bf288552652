/*
 * Checks pooling from two sides: what a pool pack lists must have a `PoolObject`, and what has one
 * and can be reached from a scene must be in that scene's pools. For the second, `TemplateFinder`
 * follows reflected fields from the scene's roots and pools, and `CheckScene` compares its
 * findings with the pools by name.
 */
#include "apps/lint/lint.h"
#include "game/core/pools/object_pooler.h"

namespace {

using namespace Utilities;

bool IsPooled(const Template& original) { return static_cast<bool>(original.Get<PoolObject>()); }

bool Holds(const std::vector<Pool>& pools, const Template& original) {
    return std::ranges::any_of(pools, [&](const Pool& pool) { return pool.original.Name() == original.Name(); });
}

/// Finds the templates that a tree names, directly or through the assets and templates that it names.
class TemplateFinder {
public:
    void VisitTree(Ref<SceneNode> root) {
        for (const Ref<Component>& component : root->GetAllInChildren<Component>(Inactive::Include)) {
            VisitFields(component->Reflect(), component->Node()->Origin());
        }
    }

    // An empty template is skipped. The root is marked as visited before its tree is walked, so
    // templates that name each other do not recurse without end.
    void VisitTemplate(const Template& original, Location namedAt) {
        if (!original || !visited.insert(original.Root().Get()).second) return;
        found.emplace_back(original, namedAt);
        VisitTree(original.Root());
    }

    // Each template appears once, with the place that first led to it.
    std::vector<std::pair<Template, Location>> found;

private:
    void VisitFields(Reflection object, Location where) {
        for (const Field& field : object.type->fields) Visit(field.In(object), where);
    }

    void Visit(Place place, Location where) {
        using enum Shape::Kind;
        // A template is recognised by its shape before its kind is asked, and the cast below rests
        // on this test.
        if (place.shape == &ShapeFor<Template>::shape) {
            VisitTemplate(*static_cast<Template*>(place.address), where);
        } else if (place.Kind() == Record) {
            VisitFields(place.Target(), where);
        } else if (place.Kind() == Shared) {
            // Shared records may refer back to each other, so each is entered once; the null test
            // comes first to keep null out of `visited`.
            if (place.Target() && visited.insert(place.Target().address).second) VisitFields(place.Target(), where);
        } else if (place.Kind() == List || place.Kind() == Map || place.Kind() == Optional) {
            for (size_t index = 0; index < place.Size(); ++index) Visit(place.At(index), where);
        }
    }

    std::set<const void*> visited;
};

/// Pools are found by name, so the first of two namesakes would be handed out for both.
void CheckNamesakes(Lint& lint, const std::vector<Pool>& pools, Location where) {
    std::map<std::string, Template> byName;
    for (const Pool& pool : pools) {
        // emplace leaves an earlier entry as it is, so a template that is listed twice equals
        // `first` and passes; only a different one of the same name is reported.
        const auto [first, isNew] = byName.emplace(pool.original.Name(), pool.original);
        if (!isNew && first->second != pool.original)
            lint.Report(where, "two pooled templates are named " + first->first);
    }
}

void CheckScene(Lint& lint, const Lint::Tree& scene, const ObjectPooler& pooler) {
    const std::vector<Pool> pools = pooler.PoolsForScene(scene.name);
    CheckNamesakes(lint, pools, pooler.Node()->Origin());
    TemplateFinder finder;
    for (const Ref<SceneNode>& root : scene.roots) finder.VisitTree(root);
    // Pooled templates may name further ones. They are visited after the roots, so a template
    // reached both ways is reported at its place in the scene.
    for (const Pool& pool : pools) finder.VisitTemplate(pool.original, pooler.Node()->Origin());
    for (const auto& [original, where] : finder.found) {
        // Templates without a PoolObject need no pool and are ignored here.
        if (IsPooled(original) && !Holds(pools, original)) {
            lint.Report(where,
                        fmt::format("{} is spawned, but the pool profile of {} lacks it", original.Name(), scene.name));
        }
    }
}

}  // namespace

LINT_RULE(PooledTemplatesCanReturn) {
    for (const auto& pack : Assets::LoadAll<PoolPack>("ScriptObjects/Pools/PoolPacks")) {
        for (const Pool& pool : pack->pools) {
            // Each pool is its own step, so an exception over one does not hide faults in the rest
            // of the pack.
            lint.Attempt([&] {
                if (!IsPooled(pool.original)) lint.Report(pack->Origin(), pool.original.Name() + " has no PoolObject");
            });
        }
    }
}

LINT_RULE(SpawnedTemplatesHavePools) {
    for (const Lint::Tree& tree : lint.trees) {
        if (!tree.isScene) continue;
        for (const Ref<ObjectPooler>& pooler : tree.All<ObjectPooler>()) {
            lint.Attempt([&] { CheckScene(lint, tree, *pooler); });
        }
    }
}
