#include "apps/lint/lint.h"
#include "engine/data/content_files.h"

/// A component that nothing places does not exist for the player; unplaced.yaml excuses those meant to stay out.
LINT_RULE(EveryComponentIsPlaced) {
    // Content without the list is a fragment, such as a test's, and cannot be expected to place everything.
    const Value* excused = ContentFiles::Find("unplaced");
    if (!excused) return;

    std::set<const Type*> placed;
    const auto place = [&](const Type* type) {
        for (; type; type = type->base) placed.insert(type);
    };
    std::ranges::for_each(SceneNode::TypesAddedByCode(), place);
    for (const Lint::Tree& tree : lint.trees) {
        for (const Ref<Component>& component : tree.All<Component>()) place(&component->GetType());
    }

    for (const auto& [name, reason] : excused->Members()) {
        const Type* type = Type::Find(name, &TypeOf<Component>());
        if (!type) lint.Report(reason.where, "no component type " + name);
        if (placed.contains(type)) lint.Report(reason.where, name + " is placed after all");
        if (reason.AsText().empty()) lint.Report(reason.where, name + " needs a reason");
    }
    for (const auto& [name, reason] : excused->Members()) place(Type::Find(name, &TypeOf<Component>()));
    for (const Type* type : Type::All()) {
        if (type->IsA(TypeOf<Component>()) && type->CanCreate() && !placed.contains(type)) {
            lint.Report(excused->where, fmt::format("nothing places or adds {}", type->name));
        }
    }
}
