#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/event.h"
#include "engine/scene/scene_node.h"

/// One request to load a scene; it makes progress at the start of later frames.
class SceneLoad {
public:
    enum class Status { Loading, Ready, Running, Failed };

    const std::string& SceneName() const { return sceneName; }
    /// Ready means built but held back: none of its code has run.
    Status GetStatus() const { return status; }
    bool IsDone() const { return status != Status::Loading; }
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    /// Lets a held scene start, in the next frame.
    void Activate() { activate = true; }

    /// Raised once, on leaving Loading.
    Event<> Completed;

private:
    friend class World;
    std::string sceneName;
    Status status = Status::Loading;
    bool additive = false;
    bool activate = true;
};

/// The loaded scenes. A scene's name is that of its file under scenes/, at any depth.
namespace Scenes {
struct LoadOptions {
    /// Joins the running scenes and leaves the active one alone.
    bool additive = false;
    bool activate = true;
};

/// An unknown name or bad content is logged, and the load fails.
std::shared_ptr<SceneLoad> Load(std::string_view name, LoadOptions options = {});
/// By its place in the `scenes` list of content/application.yaml.
std::shared_ptr<SceneLoad> Load(int32_t buildIndex, LoadOptions options = {});
/// The scene's place in that list; -1 for a scene that it does not name.
int32_t BuildIndex(std::string_view name);
/// An additive or held scene goes in the next frame; the active one stays until another takes its place.
void Unload(std::string_view name);

bool Exists(std::string_view name);
bool IsLoaded(std::string_view name);
const std::string& ActiveName();
std::vector<std::string> AllNames();
/// Of every running scene in order, then the nodes kept across scenes.
std::vector<Ref<SceneNode>> Roots();

/// Raised with the scene's name, after its creation callbacks and before its starts.
inline PerRun<Event<std::string>> Loaded;
inline PerRun<Event<std::string>> Unloaded;

/// Depth-first, inactive nodes included.
Ref<SceneNode> FindNode(std::string_view name);
/// Active nodes only.
std::vector<Ref<SceneNode>> FindTagged(std::string_view tag);

Object* FindFirst(SceneNode::Filter filter, Inactive inactive);
std::vector<Object*> FindEvery(SceneNode::Filter filter, Inactive inactive);

/// Walks every scene, so it is no call for each frame.
template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    return Cast<T>(FindFirst(&SceneNode::Is<T>, inactive));
}
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    return SceneNode::Typed<T>(FindEvery(&SceneNode::Is<T>, inactive));
}
}  // namespace Scenes
