#pragma once

#include <set>

#include "engine/base/macros.h"
#include "engine/scene/component.h"

/// Loads all mounted content without running any of it, and collects what is wrong with it.
class Lint {
public:
    /// A scene or template as content built it; its nodes are inactive and none of their callbacks has run.
    struct Tree {
        std::string name;
        bool isScene;
        std::vector<Ref<SceneNode>> roots;

        template <class T>
        std::vector<Ref<T>> All() const {
            std::vector<Ref<T>> found;
            for (const Ref<SceneNode>& root : roots) {
                for (const Ref<T>& component : root->GetAllInChildren<T>(Inactive::Include)) found.push_back(component);
            }
            return found;
        }
    };

    /// Gives the faults, each as "file:line: reason".
    static std::set<std::string> CheckContent();

    void Report(Location where, std::string_view reason);
    /// Runs a step and reports the ContentError that it throws.
    void Attempt(const std::function<void()>& step);

    std::vector<Tree> trees;
    std::vector<SharedRecord> assets;

private:
    void LoadAssets();
    void LoadScenes();
    void LoadTemplates();

    std::set<std::string> faults;
};

bool AddLintRule(void (*rule)(Lint&));

/// Defines a check that runs once everything is loaded; its body sees `lint`.
#define LINT_RULE(Name)                                                               \
    static void Name(Lint&);                                                          \
    [[maybe_unused]] static const bool JOIN_TOKENS(added, Name) = AddLintRule(&Name); \
    static void Name(Lint& lint)
