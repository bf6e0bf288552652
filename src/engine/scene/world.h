#pragma once

#include <list>

#include "engine/scene/scenes.h"

/// Trees of nodes that come and go together; none of them is active unless the scene runs.
struct Scene {
    std::string name;
    bool running = false;
    std::vector<std::unique_ptr<SceneNode>> roots;
    std::shared_ptr<SceneLoad> load;

    ~Scene() { Discard(); }
    /// Frees its nodes without any callback.
    void Discard();
};

/// Owns every node, and changes scenes between frames.
class World {
public:
    static World& Instance();
    World();

    Scene& ActiveScene() { return *active; }
    bool IsRunning(std::string_view name) const;

    std::shared_ptr<SceneLoad> RequestLoad(std::string_view name, Scenes::LoadOptions options);
    void RequestUnload(std::string_view name) { unloads.emplace_back(name); }
    /// Carries out the requests made so far.
    void Advance();
    /// Starts the first scene at once; throws when its content is bad.
    void Open(std::string_view name);
    /// Destroys every running scene and the kept nodes, with their callbacks.
    void Close();
    /// Frees every node without any.
    void Discard();

    /// Builds a scene that never runs, for the content check; throws when its content is bad.
    std::vector<Ref<SceneNode>> BuildDormant(std::string_view name);
    Object* FindFirst(SceneNode::Filter filter, Inactive inactive) const;
    std::vector<Object*> FindEvery(SceneNode::Filter filter, Inactive inactive) const;
    std::vector<Ref<SceneNode>> Roots() const;

    static void NoteTreeChange() { ++treeVersion; }
    static uint64_t TreeVersion() { return treeVersion; }

    /// The nodes that outlive scenes.
    Scene kept{.running = true};
    /// The originals of templates.
    Scene originals;

private:
    static void Build(std::string_view name, Scene& scene);
    /// Frees what only the scenes that went before the last change used: their templates' originals and assets.
    static void ReleaseUnused();
    void Prepare(const std::shared_ptr<SceneLoad>& load);
    void Start(Scene& scene);
    void Remove(const std::function<bool(const Scene&)>& chosen);

    static inline uint64_t treeVersion = 1;

    std::list<Scene> scenes;
    std::list<Scene> dormant;
    Scene* active;
    std::vector<std::shared_ptr<SceneLoad>> requests;
    std::vector<std::string> unloads;
};

/// The path of a scene's document; empty when there is none.
std::string ScenePath(std::string_view name);
