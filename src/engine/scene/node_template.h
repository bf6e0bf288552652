#pragma once

#include "engine/data/place.h"
#include "engine/scene/scene_node.h"

/// A tree of nodes to make copies of. Content names a file under templates/, writes a node in place, or gives a path
/// that starts with "." or "/" to a node of its own tree.
class Template {
public:
    Template() = default;
    /// Any node can serve as the original.
    Template(Ref<SceneNode> original) : node(original) {}
    /// By its path below templates/; empty when there is none.
    static Template Find(std::string_view path);

    explicit operator bool() const { return source || node; }
    bool operator==(const Template& other) const { return source == other.source && node == other.node; }
    /// The name of its root: by default that of its file.
    std::string Name() const;
    /// The original, built on first use. It is in no scene and none of its callbacks ever run.
    Ref<SceneNode> Root() const;
    /// A component of the original, to read its settings.
    template <class T>
    Ref<T> Get() const {
        return Root()->Get<T>();
    }

    void Load(const Value& written, ContentReader& reader);
    void Remap(const Remapping& remapping);
    Value Write() const;

    /// Every template that content or code has named in this run and still names, for the content check.
    static std::vector<Template> AllNamed();
    /// Frees the originals that no template names any more; returns how many went. Each is built again if it is
    /// named again.
    static size_t ReleaseUnused();
    /// At a scene change: keeps those that no template names now through the next one, and lets go of those kept so
    /// at the last.
    static void Spare();
    /// At a scene change, also frees the originals that were not copied or read since the last one: they are built
    /// again on their next use. Any reference into one is then false.
    static size_t ReleaseIdle();

private:
    std::shared_ptr<struct TemplateSource> source;
    Ref<SceneNode> node;
};

/// Copies a template or a live subtree, named after it with "(Clone)", keeping its local pose. References between its
/// nodes lead to their copies. When the copy is active, its creation and enable callbacks run inside this call.
Ref<SceneNode> Instantiate(const Template& original, Ref<SceneNode> parent = {});
/// The same at a world pose.
Ref<SceneNode> Instantiate(const Template& original, Vec3 position, Rotation rotation, Ref<SceneNode> parent = {});
