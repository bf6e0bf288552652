#include "apps/lint/lint.h"

#include "engine/data/asset_store.h"
#include "engine/data/content_files.h"
#include "engine/data/parameters.h"
#include "engine/scene/tree_expansion.h"
#include "engine/scene/world.h"

namespace {
std::vector<void (*)(Lint&)>& Rules() {
    static std::vector<void (*)(Lint&)> rules;
    return rules;
}

/// Settings lie at the top of the content, and everything in a folder must be a scene, a template or an asset.
bool ShouldBeAnAsset(std::string_view path) {
    return Contains(path, "/") && !path.starts_with("scenes/") && !path.starts_with("templates/");
}
}  // namespace

bool AddLintRule(void (*rule)(Lint&)) {
    Rules().push_back(rule);
    return true;
}

std::set<std::string> Lint::CheckContent() {
    Lint lint;
    for (const std::string& path : ContentFiles::ListFiles("")) lint.Attempt([&] { ContentFiles::Find(path); });
    lint.LoadAssets();
    lint.LoadScenes();
    lint.LoadTemplates();
    lint.assets = AssetStore::Instance().All();
    // What failed to load would make the rules report things that are not wrong.
    if (lint.faults.empty()) {
        for (const auto rule : Rules()) lint.Attempt([&] { rule(lint); });
    }
    return lint.faults;
}

void Lint::Report(Location where, std::string_view reason) { faults.emplace(ContentError(where, reason).what()); }

void Lint::Attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        faults.emplace(error.what());
    }
}

void Lint::LoadAssets() {
    for (const std::string& path : ContentFiles::ListFiles("")) {
        if (!ShouldBeAnAsset(path)) continue;
        Attempt([&] {
            const Value& document = *ContentFiles::Find(path);
            const Type* type = AssetStore::TypeOfDocument(path);
            if (!type) document.Fail("say with `is` what type of asset this is");
            if (!Parameters::AreRequiredBy(document)) Assets::Load(path, *type);
        });
    }
}

void Lint::LoadScenes() {
    for (const std::string& path : ContentFiles::ListFiles("scenes")) {
        const std::string name(ContentFiles::NameIn(path));
        Attempt([&] {
            if (ScenePath(name) != path) ContentFiles::Find(path)->Fail("another scene is named " + name);
            trees.push_back({name, true, World::Instance().BuildDormant(name)});
        });
    }
}

void Lint::LoadTemplates() {
    // A template that scenes only `use` was checked where it is used, and may refer to nodes that it finds there.
    // The rest must stand alone: those that fields name, those that these name in turn, and those that nothing uses.
    std::vector<Template> checked;
    const auto checkNamed = [&] {
        for (size_t countBefore = SIZE_MAX; checked.size() != countBefore;) {
            countBefore = checked.size();
            for (const Template& named : Template::AllNamed()) {
                if (std::ranges::count(checked, named) > 0) continue;
                checked.push_back(named);
                Attempt([&] { trees.push_back({named.Name(), false, {named.Root()}}); });
            }
        }
    };
    checkNamed();
    constexpr std::string_view Folder = "templates/";
    for (const std::string& path : ContentFiles::ListFiles(Folder)) {
        Attempt([&] {
            const std::string shortPath = path.substr(Folder.size());
            if (!WasTemplateUsed(shortPath) && !Parameters::AreRequiredBy(*ContentFiles::Find(path)))
                Template::Find(shortPath);
        });
    }
    checkNamed();
}
