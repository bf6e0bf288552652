/*
 * Gives one place to load, unload and search scenes. Most calls go on to World, which holds the
 * running scenes and takes the requests to load or unload them. The work done here is to translate
 * between build indexes and names, and to walk the running nodes by name or tag.
 */
#include "engine/scene/scenes.h"

#include "engine/data/content_files.h"
#include "engine/scene/application_setting.h"
#include "engine/scene/world.h"

namespace {
void CollectTagged(Ref<SceneNode> node, std::string_view tag, std::vector<Ref<SceneNode>>& found) {
    // A node is active only if all above it are, so nothing below an inactive one can match and
    // the branch is skipped.
    if (!node->IsActive()) return;
    if (node->tag == tag) found.push_back(node);
    for (int32_t i = 0; i < node->ChildCount(); ++i) CollectTagged(node->Child(i), tag, found);
}
}  // namespace

namespace Scenes {
std::shared_ptr<SceneLoad> Load(std::string_view name, LoadOptions options) {
    return World::Instance().RequestLoad(name, options);
}

std::shared_ptr<SceneLoad> Load(int32_t buildIndex, LoadOptions options) {
    const auto& order = ApplicationSetting("scenes").Items();
    const bool listed = buildIndex >= 0 && buildIndex < Count(order);
    // An index outside the list is not refused here: 7 in a list of three becomes the name "number
    // 7", which then goes the way of any unknown scene name.
    return Load(listed ? order[buildIndex].AsText() : fmt::format("number {}", buildIndex), options);
}

int32_t BuildIndex(std::string_view name) {
    const auto& order = ApplicationSetting("scenes").Items();
    for (int32_t index = 0; index < Count(order); ++index) {
        if (order[index].AsText() == name) return index;
    }
    return -1;
}

void Unload(std::string_view name) { World::Instance().RequestUnload(name); }

bool Exists(std::string_view name) { return !ScenePath(name).empty(); }
bool IsLoaded(std::string_view name) { return World::Instance().IsRunning(name); }
const std::string& ActiveName() { return World::Instance().ActiveScene().name; }

std::vector<std::string> AllNames() {
    std::vector<std::string> names;
    for (const std::string& path : ContentFiles::ListFiles("scenes")) names.emplace_back(ContentFiles::NameIn(path));
    return names;
}

std::vector<Ref<SceneNode>> Roots() { return World::Instance().Roots(); }

Ref<SceneNode> FindNode(std::string_view name) {
    for (const Ref<SceneNode>& root : Roots()) {
        if (root->Name() == name) return root;
        // Searches one root to the bottom before the next, so among nodes of the same name the
        // first in this order wins.
        if (const Ref<SceneNode> found = root->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::vector<Ref<SceneNode>> FindTagged(std::string_view tag) {
    std::vector<Ref<SceneNode>> found;
    for (const Ref<SceneNode>& root : Roots()) CollectTagged(root, tag, found);
    return found;
}

Object* FindFirst(SceneNode::Filter filter, Inactive inactive) { return World::Instance().FindFirst(filter, inactive); }

std::vector<Object*> FindEvery(SceneNode::Filter filter, Inactive inactive) {
    return World::Instance().FindEvery(filter, inactive);
}
}  // namespace Scenes
