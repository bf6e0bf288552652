/*
 * Keeps the tree of nodes: it creates them, moves them between parents and scenes, finds them by
 * name or path, and owns their components. A node in the tree sits in one owning list, its
 * parent's children or its scene's roots, and Siblings picks that list from the parent field.
 * CreateIn, MoveTo and Attach only change the structure; the public methods call them first and
 * then hand over to Lifecycle, so that it works on a finished tree. Changes show in two counters,
 * World's tree version and componentChanges.
 */
#include "engine/scene/scene_node.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace {
/// Counts down to its node's destruction.
class Lifespan : public Component {
    DECLARE_TYPE(Lifespan, Component);
};

// A static inside a function, because NoteAddedByCode runs from the initializers of template
// variables, whose order is not defined; the list is built on first use. It holds functions and
// not types, so that no type has to be built that early.
std::vector<const Type& (*)()>& TablesAddedByCode() {
    static std::vector<const Type& (*)()> tables;
    return tables;
}
}  // namespace

DEFINE_TYPE(Lifespan) {}

DEFINE_TYPE(SceneNode) {
    FIELD(name).RunTime();
    FIELD(activeSelf).RunTime();
    FIELD(active).RunTime();
    FIELD(localPosition).RunTime();
    FIELD(localRotation).RunTime();
    FIELD(localScale).RunTime();
    OPERATION(SetActive);
    OPERATION(Destroy);
}

SceneNode::SceneNode(std::string name) : name(std::move(name)) {}
SceneNode::~SceneNode() {
    // Components end before the children, and both while the node still has its name and pose.
    components.clear();
    children.clear();
}

Ref<SceneNode> SceneNode::Create(std::string name, Ref<SceneNode> parent) {
    SceneNode& node =
        CreateIn(parent ? *parent->scene : World::Instance().ActiveScene(), parent.Get(), std::move(name));
    node.FollowActiveFlag();
    return &node;
}

// Puts the node last among its siblings and runs no callbacks. Scene and parent must be set before
// Siblings is asked, since it chooses the list from them.
SceneNode& SceneNode::CreateIn(Scene& scene, SceneNode* parent, std::string name) {
    std::unique_ptr<SceneNode> node(new SceneNode(std::move(name)));
    node->scene = &scene;
    node->parent = parent;
    if (parent) {
        node->layer = parent->layer;
        node->origin = parent->origin;
    }
    World::NoteTreeChange();
    auto& siblings = node->Siblings();
    return *siblings.emplace_back(std::move(node));
}

std::string SceneNode::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneNode::SetActive(bool value) {
    // Setting the same value again neither raises the tree version nor reaches Lifecycle.
    if (std::exchange(activeSelf, value) == value) return;
    World::NoteTreeChange();
    FollowActiveFlag();
}

void SceneNode::FollowActiveFlag() { Lifecycle::Instance().FollowActiveFlags(std::array{this}); }

void SceneNode::Destroy() { Lifecycle::Instance().Doom(*this); }

void SceneNode::DestroyAfter(float scaledSeconds) {
    GetOrAdd<Lifespan>()->CallAfter(scaledSeconds, [this] { Destroy(); });
}

void SceneNode::KeepAcrossScenes() {
    MoveTo(World::Instance().kept, nullptr, KeepPose::World);
    // The node may have left an inactive parent, so its active flag is worked out anew.
    FollowActiveFlag();
}

const std::string& SceneNode::SceneName() const { return scene->name; }

Ref<SceneNode> SceneNode::Root() const { return parent ? parent->Root() : const_cast<SceneNode*>(this); }

void SceneNode::SetParent(Ref<SceneNode> newParent, KeepPose keep) {
    if (newParent.Get() == parent) return;
    if (newParent && newParent->IsBelow(this)) throw std::invalid_argument(Path() + " cannot go below itself");
    MoveTo(newParent ? *newParent->scene : *scene, newParent.Get(), keep);
    FollowActiveFlag();
}

void SceneNode::MoveTo(Scene& newScene, SceneNode* newParent, KeepPose keep) {
    // Read before the node leaves its old parent, on which the world pose depends. Reading also
    // makes the node fresh, so that MarkStale below counts the move and does not return at once.
    const Vec3 position = Position();
    const Rotation rotation = WorldRotation();
    const Vec3 scale = WorldScale();

    std::unique_ptr<SceneNode> self = Release();
    // Only after Release, which looks for the node through the old parent.
    parent = newParent;
    JoinScene(newScene);
    Siblings().push_back(std::move(self));
    MarkStale();
    if (keep == KeepPose::Local) return;

    SetPose(position, rotation);
    const Vec3 inherited = parent ? parent->WorldScale() : Vec3::One;
    // Divided per axis: a world scale of 6 under a parent of 3 gives a local scale of 2. Under a
    // parent scaled to 0 the quotient is not finite, and SetLocalScale keeps the old value.
    SetLocalScale({scale.x / inherited.x, scale.y / inherited.y, scale.z / inherited.z});
}

void SceneNode::JoinScene(Scene& newScene) {
    if (std::exchange(scene, &newScene) == &newScene) return;
    for (const auto& child : children) child->JoinScene(newScene);
}

std::vector<std::unique_ptr<SceneNode>>& SceneNode::Siblings() const {
    return parent ? parent->children : scene->roots;
}

std::unique_ptr<SceneNode> SceneNode::Release() {
    const auto place = Siblings().begin() + SiblingIndex();
    std::unique_ptr<SceneNode> self = std::move(*place);
    Siblings().erase(place);
    World::NoteTreeChange();
    return self;
}

bool SceneNode::IsBelow(Ref<SceneNode> ancestor) const {
    return ancestor == this || (parent && parent->IsBelow(ancestor));
}

std::vector<Ref<SceneNode>> SceneNode::Children() const {
    std::vector<Ref<SceneNode>> list;
    list.reserve(children.size());
    for (const auto& child : children) list.emplace_back(child.get());
    return list;
}

int32_t SceneNode::SiblingIndex() const {
    return static_cast<int32_t>(std::ranges::find(Siblings(), this, &std::unique_ptr<SceneNode>::get) -
                                Siblings().begin());
}

// The node is taken out first, so the index counts among the others: with A, B, C, moving A to 1
// gives B, A, C, and 2 is past the two that remain, which puts A last.
void SceneNode::SetSiblingIndex(int32_t index) {
    std::unique_ptr<SceneNode> self = Release();
    auto& siblings = Siblings();
    siblings.insert(index >= 0 && index < Count(siblings) ? siblings.begin() + index : siblings.end(), std::move(self));
}

Ref<SceneNode> SceneNode::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        // For "Turret/Barrel" the slash is at 6, so the child Turret is asked for "Barrel". The
        // first child of that name decides; later ones with the same name are not tried.
        if (child->name == path.substr(0, slash)) {
            return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Ref<SceneNode> SceneNode::FindDescendant(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return child.get();
        // Goes down this branch before the next sibling, so a deep match under the first child
        // wins over a second child of that name.
        if (const Ref<SceneNode> found = child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

uint64_t SceneNode::TreeVersion() { return World::TreeVersion(); }

namespace {

uint64_t componentChanges = 0;

}  // namespace

uint64_t SceneNode::ComponentsVersion() { return componentChanges; }

Ref<Component> SceneNode::Add(const Type& type) {
    // Companions are attached, and on an active node welcomed, before the component that names
    // them. One of a derived type counts as present.
    for (const auto companion : type.companions) {
        const bool present = std::ranges::any_of(components, [&](const auto& each) { return each->IsA(companion()); });
        if (!present) Add(companion());
    }
    Component& component = Attach(type);
    if (active) Lifecycle::Instance().Welcome(component);
    return &component;
}

Component& SceneNode::Attach(const Type& type) {
    std::unique_ptr<Object> object = type.CreateObject();
    if (!object) throw ContentError(origin, type.name + " is no component that can be added");
    components.emplace_back(static_cast<Component*>(object.release()));
    components.back()->hostNode = this;
    ++componentChanges;
    World::NoteTreeChange();
    return *components.back();
}

// Takes the component out of the list before Retire, so code that runs there no longer finds it on
// the node; released keeps it alive until this method ends.
void SceneNode::Release(Component& component) {
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> released = std::move(*place);
    components.erase(place);
    component.Retire();
    ++componentChanges;
    World::NoteTreeChange();
}

Ref<Component> SceneNode::ComponentAt(int32_t index) const { return components.at(static_cast<size_t>(index)).get(); }

// Asks this node's components first, then goes up or down until the filter accepts one. Skip tests
// each child's own flag and not active, so it also works in a tree that does not run. The starting
// node's flag is not tested.
Object* SceneNode::First(Filter filter, Reach reach, Inactive inactive) const {
    for (const auto& component : components) {
        if (filter(component.get())) return component.get();
    }
    if (reach == Reach::Up) return parent ? parent->First(filter, reach, inactive) : nullptr;
    for (size_t i = 0; reach == Reach::Down && i < children.size(); ++i) {
        if (!children[i]->activeSelf && inactive == Inactive::Skip) continue;
        if (Object* found = children[i]->First(filter, reach, inactive)) return found;
    }
    return nullptr;
}

std::vector<Object*> SceneNode::Every(Filter filter, Reach reach, Inactive inactive) const {
    std::vector<Object*> found;
    Collect(filter, reach, inactive, found);
    return found;
}

void SceneNode::Collect(Filter filter, Reach reach, Inactive inactive, std::vector<Object*>& found) const {
    for (const auto& component : components) {
        if (filter(component.get())) found.push_back(component.get());
    }
    if (reach != Reach::Down) return;
    for (const auto& child : children) {
        if (child->activeSelf || inactive == Inactive::Include) child->Collect(filter, reach, inactive, found);
    }
}

// The result only gives addedByCode<T> a value to start with. Add<T> mentions that variable, which
// is enough to register the type even if the call is never reached.
bool SceneNode::NoteAddedByCode(const Type& (*type)()) {
    TablesAddedByCode().push_back(type);
    return true;
}

std::vector<const Type*> SceneNode::TypesAddedByCode() {
    std::vector<const Type*> types;
    for (const auto table : TablesAddedByCode()) types.push_back(&table());
    return types;
}
