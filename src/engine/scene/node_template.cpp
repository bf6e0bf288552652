/*
 * Builds template originals on demand, shares them, and copies node trees. A Template refers
 * either to a TemplateSource, kept in a map under its written text, or to a plain node. Root
 * builds a source's tree once into the world's originals, and Instantiate copies from whatever
 * Root returns. The shared pointer's count decides what may go: when the map is a source's last
 * owner, ReleaseUnused drops it, unless Spare has kept it for a while.
 */
#include "engine/scene/node_template.h"

#include "engine/data/content_files.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

/// What content wrote for a template, and its original once that is built.
struct TemplateSource {
    Value written;
    Ref<SceneNode> root;
    bool isBeingBuilt = false;
    /// Since the last scene change.
    bool askedFor = false;
};

/// Copies a tree of nodes through the field tables of its components.
class TreeCopier {
public:
    static Ref<SceneNode> Instantiate(const SceneNode& original, Ref<SceneNode> parent,
                                      const std::optional<std::pair<Vec3, Rotation>>& pose) {
        // A parent inside the original would gain children while Copy is still walking them.
        if (parent && parent->IsBelow(const_cast<SceneNode*>(&original))) {
            throw std::invalid_argument(original.Path() + " cannot be copied into itself");
        }
        TreeCopier copier;
        SceneNode& copy =
            copier.Copy(original, parent ? *parent->scene : World::Instance().ActiveScene(), parent.Get());
        // References and pose must be right before FollowActiveFlag, because that can run creation
        // callbacks which read them.
        copier.RemapReferences();
        copy.name += "(Clone)";
        if (pose) copy.SetPose(pose->first, pose->second);
        copy.FollowActiveFlag();
        return &copy;
    }

private:
    SceneNode& Copy(const SceneNode& original, Scene& scene, SceneNode* parent) {
        SceneNode& node = SceneNode::CreateIn(scene, parent, original.name);
        node.tag = original.tag;
        node.layer = original.layer;
        node.origin = original.origin;
        node.activeSelf = original.activeSelf;
        node.localPosition = original.localPosition;
        node.localRotation = original.localRotation;
        node.localScale = original.localScale;
        node.writtenAngles = original.writtenAngles;
        node.anglesAreWritten = original.anglesAreWritten;
        copies.emplace_back(original.Id(), node.Id());

        for (const auto& source : original.components) {
            const Reflection fields = source->Reflect();
            Component& component = node.Attach(*fields.type);
            // The copied references still lead into the original until RemapReferences has run, as
            // their targets may not be copied yet.
            CopyFields(components.emplace_back(component.Reflect()), fields);
            copies.emplace_back(source->Id(), component.Id());
        }
        for (const auto& child : original.children) Copy(*child, scene, &node);
        return node;
    }

    // Turns ids of originals into ids of copies, and leaves an id from outside the tree as it is.
    // With the pairs (5, 20) and (8, 21), 8 becomes 21, while 6 lands on the pair of 8, does not
    // match, and stays 6.
    void RemapReferences() {
        std::ranges::sort(copies);
        const Remapping remapping = [this](ObjectId id) {
            const auto found = std::ranges::lower_bound(copies, id, {}, &std::pair<ObjectId, ObjectId>::first);
            return found != copies.end() && found->first == id ? found->second : id;
        };
        for (const Reflection component : components) Detach(component, remapping);
    }

    std::vector<std::pair<ObjectId, ObjectId>> copies;
    std::vector<Reflection> components;
};

namespace {
PerRun<std::map<std::string, std::shared_ptr<TemplateSource>>> sources;
// Second owners that keep sources from ReleaseUnused until the next Spare.
PerRun<std::vector<std::shared_ptr<TemplateSource>>> spared;

/// All that name one file, or write the same node, share one original.
std::shared_ptr<TemplateSource> SourceFor(const Value& written) {
    // A new key yields an empty pointer, which is filled in below.
    auto& source = (*sources)[written.ToText()];
    if (source) return source;
    source = std::make_shared<TemplateSource>();
    // A bare name is wrapped as a map with `use`, so that the builder gets a map in both cases.
    source->written = written.IsMap() ? written : Value::Map({{"use", written}});
    source->written.where = written.where;
    return source;
}
}  // namespace

Template Template::Find(std::string_view path) {
    Template found;
    if (const Value* document = ContentFiles::Find(fmt::format("templates/{}", path))) {
        Value written(path);
        written.where = document->where;
        found.source = SourceFor(written);
    }
    return found;
}

std::string Template::Name() const { return Root()->Name(); }

Ref<SceneNode> Template::Root() const {
    // Noted on every request, built or not, since ReleaseIdle frees what was not asked for.
    if (source) source->askedFor = true;
    if (!source || source->root) return source ? source->root : node;
    // A template that contains itself would come back here during its own build and recurse
    // without end.
    if (std::exchange(source->isBeingBuilt, true))
        source->written.Fail("this template needs itself in order to be built");
    std::vector<Ref<SceneNode>> roots;
    try {
        roots = TreeBuilder::Build(source->written, World::Instance().originals);
    } catch (...) {
        // Reset so that a later request can try the build again.
        source->isBeingBuilt = false;
        throw;
    }
    source->isBeingBuilt = false;
    if (roots.size() != 1) source->written.Fail("a template is one node");
    return source->root = roots[0];
}

void Template::Load(const Value& written, ContentReader& reader) {
    *this = {};
    if (!written.IsMap()) {
        const std::string path = written.AsText();
        // Such a path names a node of the content's own tree, so it fills `node` and creates no
        // source.
        if (path.starts_with('.') || path.starts_with('/')) return reader.Read(PlaceOf(node), written);
        // Checked at load, so a wrong name fails here and not at the first copy.
        if (!ContentFiles::Find("templates/" + ContentFiles::ReadPath(written)))
            written.Fail("no template " + written.ToText());
    }
    source = SourceFor(written);
}

// Only a plain node is remapped; a source is shared by the original and its copies.
void Template::Remap(const Remapping& remapping) { PlaceOf(node).Id() = remapping(node.Id()); }

Value Template::Write() const { return source ? source->written : node ? Value(node->Path()) : Value(); }

std::vector<Template> Template::AllNamed() {
    std::vector<Template> all;
    for (const auto& [key, source] : *sources) all.emplace_back().source = source;
    return all;
}

namespace {
void FreeOriginal(TemplateSource& source) {
    std::vector<std::unique_ptr<SceneNode>>& originals = World::Instance().originals.roots;
    const auto built =
        std::ranges::find_if(originals, [&](const auto& node) { return node.get() == source.root.Get(); });
    if (built == originals.end()) return;
    // Leaves an empty pointer in the slot, which the erase then removes.
    Lifecycle::Discard(std::move(*built));
    originals.erase(built);
    source.root = {};
}
}  // namespace

void Template::Spare() {
    // The previous round stays alive in `before` during the loop, so its sources count at least
    // two owners and are not spared again. When `before` ends, they fall back to the map alone. A
    // source that loses its last name is thus kept from one call to the next.
    const auto before = std::exchange(*spared, {});
    for (const auto& [key, source] : *sources) {
        if (source.use_count() == 1) spared->push_back(source);
    }
}

size_t Template::ReleaseUnused() {
    size_t released = 0;
    for (auto at = sources->begin(); at != sources->end();) {
        if (at->second.use_count() > 1 || at->second->isBeingBuilt) {
            ++at;
            continue;
        }
        // Freeing an original can drop the last name of another template. That one goes in this
        // pass only if it lies further on in the map.
        FreeOriginal(*at->second);
        at = sources->erase(at);
        ++released;
    }
    return released;
}

size_t Template::ReleaseIdle() {
    size_t released = 0;
    for (const auto& [key, source] : *sources) {
        // The exchange comes first so that every source's flag is reset for the next period.
        if (std::exchange(source->askedFor, false) || !source->root || source->isBeingBuilt) continue;
        // The source stays in the map, so templates that name it remain valid and Root rebuilds
        // the tree.
        FreeOriginal(*source);
        ++released;
    }
    return released;
}

Ref<SceneNode> Instantiate(const Template& original, Ref<SceneNode> parent) {
    return TreeCopier::Instantiate(*original.Root(), parent, std::nullopt);
}

Ref<SceneNode> Instantiate(const Template& original, Vec3 position, Rotation rotation, Ref<SceneNode> parent) {
    return TreeCopier::Instantiate(*original.Root(), parent, std::pair(position, rotation));
}
