/*
 * Builds nodes and components from written content. Build takes the expanded nodes depth-first,
 * each with its settings, then its components, then its children. Only then does it run the
 * collected steps, so a step can look up nodes written further down. Paths start at current, which
 * is set before a node's fields are read and before each step; labels keeps what was written after
 * # in a component key, so that Resolve can tell components of one type apart.
 */
#include "engine/scene/tree_builder.h"

#include "engine/scene/tree_expansion.h"
#include "engine/scene/world.h"

namespace {
Ref<SceneNode> ChildOrDescendant(Ref<SceneNode> node, std::string_view name) {
    const Ref<SceneNode> child = node->FindChild(name);
    return child ? child : node->FindDescendant(name);
}

// An empty name or "." stays in place and ".." goes up. Once a name is not found, or ".." leaves a
// root, the remaining names are skipped and the result is null.
Ref<SceneNode> Descend(Ref<SceneNode> node, std::span<const std::string> names) {
    for (const std::string& name : names) {
        if (node && name != "." && !name.empty()) node = name == ".." ? node->Parent() : ChildOrDescendant(node, name);
    }
    return node;
}

// Tries all root names before it looks below any, so a root called Base wins over a Base inside an
// earlier root.
Ref<SceneNode> FindAmong(const std::vector<Ref<SceneNode>>& roots, std::string_view name) {
    for (const Ref<SceneNode>& root : roots) {
        if (root->Name() == name) return root;
    }
    for (const Ref<SceneNode>& root : roots) {
        if (const Ref<SceneNode> found = ChildOrDescendant(root, name)) return found;
    }
    return nullptr;
}
}  // namespace

std::vector<Ref<SceneNode>> TreeBuilder::Build(const Value& written, Scene& scene) {
    TreeBuilder builder(scene);
    for (const Value& node : ExpandNodes(written)) builder.BuildNode(node, nullptr);
    // A step may add further steps.
    for (size_t i = 0; i < builder.steps.size(); ++i) {
        // Moved out first, because a step that adds another can make the vector grow and move its
        // elements.
        const auto [node, step] = std::move(builder.steps[i]);
        builder.current = node;
        step();
    }
    return builder.roots;
}

void TreeBuilder::BuildNode(const Value& written, SceneNode* parent) {
    SceneNode& node = PlaceNode(written, parent);
    for (const auto& [key, value] : written.Members()) {
        if (!value.IsNull() && !IsComponentKey(key)) ReadSetting(node, key, value);
    }
    BuildComponents(node, written);
    for (const Value& child : written["children"].Items()) BuildNode(child, &node);
}

SceneNode& TreeBuilder::PlaceNode(const Value& written, SceneNode* parent) {
    const Value* onto = written.Find("onto");
    // A nested node's path starts at its parent; a top-level one is sought among the roots built
    // so far, so its target must be written earlier. With onto no node is made: settings and
    // components go to the one found.
    if (const Value* path = onto ? onto : written.Find("under")) {
        const std::vector<std::string> names = Split(path->AsText(), '/');
        parent = (parent ? Descend(parent, names) : FindNode("/" + path->AsText())).Get();
        if (!parent) path->Fail("no node " + path->ToText());
        if (onto) return *parent;
    }
    SceneNode& node = SceneNode::CreateIn(scene, parent, "Node");
    node.origin = written.where;
    if (!parent) roots.emplace_back(&node);
    return node;
}

void TreeBuilder::ReadSetting(SceneNode& node, const std::string& key, const Value& value) {
    if (key == "name") {
        node.name = value.AsText();
    } else if (key == "position") {
        node.SetLocalPosition(::Read<Vec3>(value));
    } else if (key == "rotation") {
        node.SetLocalEulerAngles(::Read<Vec3>(value));
    } else if (key == "scale") {
        node.SetLocalScale(::Read<Vec3>(value));
    } else if (key == "active") {
        // Written directly, since SetActive would call Lifecycle on a node that is only half
        // built.
        node.activeSelf = value.AsBool();
    } else if (key == "tag") {
        node.tag = value.AsText();
    } else if (key == "layer") {
        node.layer.Read(value);
    } else if (key != "children" && key != "slot" && key != "under" && key != "onto") {
        value.Fail(fmt::format("a node has no key \"{}\"", key));
    }
}

void TreeBuilder::BuildComponents(SceneNode& node, const Value& written) {
    const size_t earlierCount = node.components.size();
    std::vector<std::pair<Component*, const Value*>> described;
    for (const auto& [key, fields] : written.Members()) {
        if (!IsComponentKey(key)) continue;
        const std::vector<std::string> parts = Split(key, '#');
        const Type& type = *Type::Find(parts[0], &TypeOf<Component>());
        if (!type.CanCreate()) fields.Fail(type.name + " is abstract");
        // It may be there already, as another one's companion or on a piece of a model.
        const auto present = std::ranges::find_if(node.components, [&](const auto& component) {
            // A key such as Gun#left adds a new component each time; a plain Gun takes over one of
            // exactly that type that has no label.
            return parts.size() == 1 && &component->GetType() == &type && !labels.contains(component.get());
        });
        Component* component = present == node.components.end() ? node.Add(type).Get() : present->get();
        if (parts.size() > 1) labels[component] = parts[1];
        described.emplace_back(component, &fields);
    }

    current = &node;
    // Runs after all components are added, so a field can refer to one written later on the same
    // node.
    for (const auto& [component, fields] : described) ReadFields(component->Reflect(), *fields);
    // Starts at earlierCount: components that an onto target had before are not assembled again,
    // while new companions are included.
    for (size_t i = earlierCount; i < node.components.size(); ++i) node.components[i]->OnAssemble();
}

// Searches outward from current: at each node the direct children, then the node itself, then all
// below it, and then the same from its parent. The roots come last.
Ref<SceneNode> TreeBuilder::FindNearest(std::string_view name) const {
    for (SceneNode* node = current; node; node = node->parent) {
        if (const Ref<SceneNode> child = node->FindChild(name)) return child;
        if (node->name == name) return node;
        if (const Ref<SceneNode> found = node->FindDescendant(name)) return found;
    }
    return FindAmong(roots, name);
}

Ref<SceneNode> TreeBuilder::FindNode(std::string_view path) const {
    const std::vector<std::string> names = Split(path, '/');
    const std::span rest = std::span(names).subspan(1);
    // "/Base/Gun" splits into an empty name, Base and Gun: Base is sought among the roots, and Gun
    // below it.
    if (path.starts_with('/')) return Descend(FindAmong(roots, names[1]), rest.subspan(1));
    if (path.empty() || names[0] == "." || names[0] == "..") return Descend(current, names);
    return Descend(FindNearest(names[0]), rest);
}

ObjectId TreeBuilder::Resolve(const Value& path, const Shape& reference) {
    const std::string text = path.AsText();
    // In "Turret/Barrel:Gun" the mark is at 13, with the path before it and the choice ":Gun" from
    // there on. Without a mark all of it is path; with nothing before the mark the path is empty
    // and means current.
    const size_t mark = std::min(text.find_first_of(":#"), text.size());
    const Ref<SceneNode> node = FindNode(text.substr(0, mark));
    if (!node) path.Fail(fmt::format("no node \"{}\" near {}", text.substr(0, mark), current->Path()));

    const std::string_view choice = std::string_view(text).substr(mark);
    if (choice.empty() && reference.accepts(node.Get())) return node.Id();
    const Type* chosenType = choice.starts_with(':') ? Type::Find(choice.substr(1), &TypeOf<Component>()) : nullptr;
    for (const auto& component : node->components) {
        const auto label = labels.find(component.get());
        const bool chosen = choice.empty() || (chosenType && component->IsA(*chosenType)) ||
                            (label != labels.end() && choice == "#" + label->second);
        // The first component that fits both the choice and the reference wins; a type after ":"
        // also matches derived types.
        if (chosen && reference.accepts(component.get())) return component->Id();
    }
    const std::string wanted = !choice.empty()  ? std::string(choice.substr(1))
                               : reference.type ? reference.type().name
                                                : "fitting component";
    path.Fail(fmt::format("{} has no {}", node->Path(), wanted));
}
