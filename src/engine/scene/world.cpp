/*
 * Keeps the scenes and moves them through their stages. Requests only queue up; `Advance` carries
 * out unloads, then starts held scenes that have been released, then builds the new loads. A scene
 * is built whole before `Start` removes the others, unless it is additive, and sets it running.
 * `Remove` is the one way out of the list during play, and it keeps `active` pointing at a live
 * scene. Close ends nodes with their callbacks, whereas `Discard` frees them without.
 */
#include "engine/scene/world.h"

#include <malloc.h>

#include "engine/data/asset_store.h"
#include "engine/data/content_files.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/node_template.h"
#include "engine/scene/tree_builder.h"

namespace {
PerRun<World> world;

/// Destroying a tree can make new nodes, which then have to go too; something that keeps doing so is cut off.
constexpr int MostClearingRounds = 4;

// Each round covers all the scenes, so a node that one scene's destruction adds to another is met
// in the next round.
void Clear(const std::vector<Scene*>& scenes) {
    for (int round = 0; round < MostClearingRounds; ++round) {
        for (const Scene* scene : scenes) {
            for (const auto& root : scene->roots) root->Destroy();
        }
        Lifecycle::Instance().Reap();
    }
}
}  // namespace

void Scene::Discard() {
    // The list is emptied before the nodes go, so a second call, such as the one from the
    // destructor, finds nothing to free.
    for (auto& root : std::exchange(roots, {})) Lifecycle::Discard(std::move(root));
}

// If several files share a name, the first one listed wins.
std::string ScenePath(std::string_view name) {
    for (std::string& path : ContentFiles::ListFiles("scenes")) {
        if (ContentFiles::NameIn(path) == name) return std::move(path);
    }
    return {};
}

World& World::Instance() { return *world; }

// A nameless running scene exists from the start, so `active` is valid before any content is
// opened.
World::World() : active(&scenes.emplace_back()) { active->running = true; }

std::shared_ptr<SceneLoad> World::RequestLoad(std::string_view name, Scenes::LoadOptions options) {
    auto load = requests.emplace_back(std::make_shared<SceneLoad>());
    load->sceneName = name;
    load->additive = options.additive;
    load->activate = options.activate;
    return load;
}

void World::Advance() {
    // Each queue is swapped out before it is worked through, so a request made by a callback
    // meanwhile waits for the next call. An unload that names the active scene is passed over.
    for (const std::string& name : std::exchange(unloads, {})) {
        if (name != active->name) Remove([&](const Scene& scene) { return scene.name == name; });
    }
    // `running` has to be tested first: the scene made by the constructor has no `load` to look
    // into.
    const auto released = [](const Scene& scene) { return !scene.running && scene.load->activate; };
    // The search begins anew after each start because `Start` may erase other scenes, and their
    // iterators with them. It ends because a started scene is running and no longer matches.
    for (auto held = scenes.end(); (held = std::ranges::find_if(scenes, released)) != scenes.end();) Start(*held);
    for (const auto& load : std::exchange(requests, {})) Prepare(load);
}

void World::Build(std::string_view name, Scene& scene) {
    const Value* document = ContentFiles::Find(ScenePath(name));
    if (!document) throw ContentError({}, fmt::format("There is no scene \"{}\"", name));
    scene.name = name;
    TreeBuilder::Build(*document, scene);
}

// Builds one requested scene. A failure is logged and its half-built nodes are freed with the
// scene, without callbacks. With `activate` off the scene stays Ready until the flag is set and a
// later `Advance` finds it. `Completed` is raised in every case, after the status has settled.
void World::Prepare(const std::shared_ptr<SceneLoad>& load) {
    Scene& scene = scenes.emplace_back();
    scene.load = load;
    try {
        Build(load->sceneName, scene);
        load->status = SceneLoad::Status::Ready;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        scenes.pop_back();
        load->status = SceneLoad::Status::Failed;
    }
    if (load->status == SceneLoad::Status::Ready && load->activate) Start(scene);
    load->Completed.Raise();
}

void World::Open(std::string_view name) {
    Scene& scene = scenes.emplace_back();
    // `Start` reads and writes the scene's `load`, so one is needed here even though nobody asked
    // for it.
    scene.load = std::make_shared<SceneLoad>();
    Build(name, scene);
    Start(scene);
}

void World::Start(Scene& scene) {
    if (!scene.load->additive) {
        // This also removes scenes that are still held and have never run. The old nodes must be
        // gone before `ReleaseUnused`, or what they hold would still count as used.
        Remove([&](const Scene& other) { return &other != &scene; });
        ReleaseUnused();
        FrameClock::Instance().sceneLoadedAt = FrameClock::Instance().now;
    }
    // Set before the nodes' flags are followed, so code that runs because of that already finds
    // this scene in `Roots` and `IsRunning`.
    scene.running = true;
    scene.load->status = SceneLoad::Status::Running;
    std::vector<SceneNode*> roots;
    for (const auto& root : scene.roots) roots.push_back(root.get());
    Lifecycle::Instance().FollowActiveFlags(roots);
    Scenes::Loaded->Raise(scene.name);
}

void World::ReleaseUnused() {
    Template::Spare();
    AssetStore::Instance().Spare();
    // An original may be all that held an asset, and an asset all that named a template.
    const auto releaseHeldByNone = [] {
        // Freeing on one side can leave something unheld on the other, so both are asked again
        // until a whole pass frees nothing.
        while (Template::ReleaseUnused() + AssetStore::Instance().ReleaseUnused() > 0) {
        }
    };
    releaseHeldByNone();
    if (Template::ReleaseIdle() > 0) releaseHeldByNone();
    AssetStore::Instance().NoteScenesChanged();
    ContentFiles::ForgetIdle();
    // The allocator would otherwise keep the freed pages for itself.
    malloc_trim(0);
}

// `chosen` is asked several times, also after nodes were destroyed, and must keep giving the same
// answer. If it takes the active scene, at least one other must remain to become active.
void World::Remove(const std::function<bool(const Scene&)>& chosen) {
    std::vector<Scene*> leaving;
    std::vector<std::string> names;
    for (Scene& scene : scenes) {
        if (!chosen(scene)) continue;
        leaving.push_back(&scene);
        // Names are copied now because the scenes no longer exist when `Unloaded` is raised.
        if (scene.running && !scene.name.empty()) names.push_back(scene.name);
    }
    Clear(leaving);
    // Asked before the erase, after which `active` could dangle.
    const bool activeLeaves = chosen(*active);
    scenes.remove_if(chosen);
    if (activeLeaves) active = &scenes.front();
    for (const std::string& name : names) Scenes::Unloaded->Raise(name);
}

// The emptied scenes stay in the list. Dormant scenes and originals are left alone, as their nodes
// are not running.
void World::Close() {
    std::vector<Scene*> all;
    for (Scene& scene : scenes) all.push_back(&scene);
    all.push_back(&kept);
    Clear(all);
}

void World::Discard() {
    for (Scene& scene : scenes) scene.Discard();
    for (Scene& scene : dormant) scene.Discard();
    kept.Discard();
    originals.Discard();
}

std::vector<Ref<SceneNode>> World::BuildDormant(std::string_view name) {
    // The scene stays in its own list, which keeps the returned nodes alive until `Discard` and
    // out of reach of searches and scene changes.
    Scene& scene = dormant.emplace_back();
    Build(name, scene);
    std::vector<Ref<SceneNode>> roots;
    for (const auto& root : scene.roots) roots.emplace_back(root.get());
    return roots;
}

// Gives a list of its own, so a search can go on while the scenes' roots change. Kept nodes come
// last, and `FindFirst` therefore prefers a match in a scene.
std::vector<Ref<SceneNode>> World::Roots() const {
    std::vector<Ref<SceneNode>> roots;
    const auto add = [&](const Scene& scene) {
        for (size_t i = 0; scene.running && i < scene.roots.size(); ++i) roots.emplace_back(scene.roots[i].get());
    };
    std::ranges::for_each(scenes, add);
    add(kept);
    return roots;
}

Object* World::FindFirst(SceneNode::Filter filter, Inactive inactive) const {
    for (const Ref<SceneNode>& root : Roots()) {
        if (!root->active && inactive == Inactive::Skip) continue;
        if (Object* found = root->First(filter, SceneNode::Reach::Down, inactive)) return found;
    }
    return nullptr;
}

std::vector<Object*> World::FindEvery(SceneNode::Filter filter, Inactive inactive) const {
    std::vector<Object*> found;
    for (const Ref<SceneNode>& root : Roots()) {
        if (root->active || inactive == Inactive::Include)
            root->Collect(filter, SceneNode::Reach::Down, inactive, found);
    }
    return found;
}

bool World::IsRunning(std::string_view name) const {
    return std::ranges::any_of(scenes, [name](const Scene& scene) { return scene.running && scene.name == name; });
}
