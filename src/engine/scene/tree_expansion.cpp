/*
 * Turns written content into finished nodes by building each one in layers. `ExpandNodes` starts
 * an `Expansion`, whose `Expand` walks lists, parameters and copies and hands each wanted node to
 * `ExpandOne`. That reads the node's own keys as a layer, expands the template it uses through the
 * same path, and lays the layer over the result with `LayOver`. Templates nest by recursion, with
 * `inside` tracking which ones are open. The templates met are also noted in `usedTemplates`,
 * which outlasts a single expansion.
 */
#include "engine/scene/tree_expansion.h"

#include "engine/data/content_files.h"
#include "engine/data/content_reader.h"
#include "engine/scene/component.h"
#include "engine/scene/copies.h"

namespace {
constexpr size_t MostNodes = 200'000;

// Holds paths without the "templates/" prefix, so `WasTemplateUsed` has to be asked in that form.
PerRun<std::set<std::string>> usedTemplates;

// A node with `onto` is never matched by name, though `FindInside` still searches its children.
bool IsNamed(const Value& node, std::string_view name) { return node["name"].AsText() == name && !node.Find("onto"); }

/// Where a path leads below an expanded node: the list of siblings there, and the place in it.
std::pair<std::vector<Value>*, size_t> FindInside(Value& node, std::string_view path) {
    Value* children = node.Find("children");
    if (!children) return {};
    const size_t slash = path.find('/');
    std::vector<Value>& list = children->EditItems();
    const auto named =
        std::ranges::find_if(list, [&](const Value& child) { return IsNamed(child, path.substr(0, slash)); });
    // Once a child matches the first step, the rest of the path is sought only below it, with no
    // return to other branches. Steps may skip levels: "Panel/Title" finds
    // Window/Panel/Header/Title, since neither Panel nor Title has to be a direct child of where
    // its search began.
    if (named != list.end()) {
        return slash == path.npos ? std::pair(&list, static_cast<size_t>(named - list.begin()))
                                  : FindInside(*named, path.substr(slash + 1));
    }
    for (Value& child : list) {
        if (const auto found = FindInside(child, path); found.first) return found;
    }
    return {};
}

// The reference points into a list of siblings, so it must not be kept across a change to that
// list. `asking` is the value blamed when the path leads nowhere.
Value& NodeInside(Value& node, std::string_view path, const Value& asking) {
    if (path == ".") return node;
    const auto [siblings, index] = FindInside(node, path);
    if (!siblings) asking.Fail(fmt::format("{} has no node \"{}\"", node["name"].AsText(), path));
    return (*siblings)[index];
}

/// Spells a component's key and short form out, so that a later layer merges with it field by field.
void SetKey(Value& node, std::string_view key, Value fields) {
    if (!IsComponentKey(key)) {
        node.Set(key, std::move(fields));
        return;
    }
    // "Button#2" splits into the type name "Button" and the suffix "#2"; without a '#' the whole
    // key is the name.
    const size_t hash = std::min(key.find('#'), key.size());
    Value name(key.substr(0, hash));
    name.where = fields.where;
    const Type& type = ContentReader::NamedType(name, TypeOf<Component>());
    // The short name serves only if looking it up gives this same type back; otherwise the full
    // name is used. Two layers that spell one type differently thus arrive at one key.
    const std::string& plainName = Type::Find(type.name, &TypeOf<Component>()) == &type ? type.name : type.fullName;
    node.Set(plainName + std::string(key.substr(hash)),
             fields.IsMap() ? std::move(fields) : ContentReader::LongForm(type, fields));
}

void Drop(Value& node, const Value& without) {
    for (const Value& entry : without.IsScalar() ? std::vector{without} : without.Items()) {
        const std::string name = entry.AsText();
        const Type* type = Type::Find(name, &TypeOf<Component>());
        // Tries the key as written, then the type's short name, which is how `SetKey` usually
        // stores it, and only then a node of that name.
        if (!node.Take(name).IsNull() || (type && !node.Take(type->name).IsNull())) continue;
        const auto [siblings, index] = FindInside(node, name);
        if (!siblings) entry.Fail(fmt::format("{} has no component or node \"{}\"", node["name"].AsText(), name));
        siblings->erase(siblings->begin() + static_cast<ptrdiff_t>(index));
    }
}

/// Lays a node's own keys over the template that it uses.
void LayOver(Value& node, Value layer) {
    // Dropping comes before anything is added, so `without` removes what the template brought and
    // cannot hit this layer's own keys or children.
    Drop(node, layer.Take("without"));
    Value children = layer.Take("children");
    Value overrides = layer.Take("override");
    if (!children.Items().empty()) {
        // Read before the merge, so this is the slot of the template underneath. A slot that the
        // layer itself sets counts only for the next layer above.
        const Value slot = node["slot"];
        Value& holder = slot.IsNull() ? node : NodeInside(node, slot.AsText(), slot);
        if (!holder.Find("children")) holder.Set("children", Value::List());
        for (Value& child : children.EditItems()) holder.Find("children")->Append(std::move(child));
    }
    node.Merge(std::move(layer));
    // Overrides go last and can therefore reach children that this layer has just added. Of equal
    // names in one list the earlier wins, which is the template's. A patch is a full layer and may
    // hold its own `without`, `children` and `override`.
    for (auto& [path, patch] : overrides.EditMembers()) {
        Value& inner = NodeInside(node, path, patch);
        LayOver(inner, std::move(patch));
    }
}

/// Expands one scene or template, keeping count of the templates that it is inside.
class Expansion {
public:
    void Expand(const Value& written, const Parameters& parameters, std::vector<Value>& nodes) {
        if (written.IsText()) {
            // A bare text stands for a parameter that holds a node or a list of nodes. Refusing a
            // scalar here also keeps the recursion from meeting text again.
            const Value given = parameters.Substitute(written);
            if (given.IsScalar()) given.Fail("expected a node, found " + given.ToText());
            Expand(given, parameters, nodes);
        } else if (!written.IsMap()) {
            for (const Value& item : written.Items()) Expand(item, parameters, nodes);
        } else if (auto copies = CopiesOf(written, parameters)) {
            for (NodeCopy& copy : *copies) {
                const Parameters inner(std::move(copy.parameters), &parameters);
                // The condition is tested once for each copy, with that copy's parameters in
                // reach, so `when` can leave out single copies.
                if (IsWanted(written, inner)) copy.Place(nodes.emplace_back(ExpandOne(written, inner)));
            }
        } else if (IsWanted(written, parameters)) {
            nodes.push_back(ExpandOne(written, parameters));
        }
    }

private:
    static bool IsWanted(const Value& written, const Parameters& parameters) {
        const Value* when = written.Find("when");
        return (!when || IsTruthy(parameters.Substitute(*when))) && !IsTruthy(parameters.Substitute(written["unless"]));
    }

    /// `passedOn` holds parameters that the enclosing template does not know, for the one that it uses in its turn.
    Value ExpandOne(const Value& written, const Parameters& parameters, Value passedOn = {}) {
        // Counts expansions and not finished nodes: a node that uses a template with two plain
        // children adds 4, one each for itself, the template's document and the children.
        if (++nodeCount > MostNodes) written.Fail("too many nodes");
        // The layer's children are expanded here, before the template is entered in `inside`. A
        // node may therefore use a template and have children that use it too, without being taken
        // for a cycle.
        Value layer = ReadLayer(written, parameters);
        const Value use = layer.Take("use");
        Value with = layer.Take("with");
        // Values passed on from outside are set last and replace those that the template wrote for
        // the same names.
        for (auto& [name, value] : passedOn.EditMembers()) with.Set(name, std::move(value));
        // Only the end of a chain of templates can tell that a parameter is unknown to all of
        // them, so the check waits until there is no further `use`.
        if (use.IsNull()) Parameters::RefuseUnknown(with, inside.empty() ? "a node without `use`" : inside.back());

        Value node = use.IsNull() ? Value::Map() : ExpandTemplate(use, std::move(with));
        LayOver(node, std::move(layer));
        return node;
    }

    Value ExpandTemplate(const Value& use, Value with) {
        const std::string path = ContentFiles::ReadPath(use);
        const Value* document = ContentFiles::Find("templates/" + path);
        if (!document) use.Fail("no template " + use.ToText());
        if (std::ranges::count(inside, path) > 0) use.Fail(fmt::format("the template {} uses itself", use.ToText()));
        if (std::ranges::any_of(document->Members(), IsCopyKey, &Value::Member::key)) {
            document->Fail("a template is one node; make copies of its children instead");
        }

        const Parameters parameters = Parameters::Declare((*document)["params"], with, use.where);
        usedTemplates->insert(path);
        inside.push_back(path);
        Value node = ExpandOne(*document, parameters, std::move(with));
        inside.pop_back();
        // Replaces even a name that came from a template used by this one. The node that uses this
        // template is laid over afterwards, so a name of its own still wins.
        if (parameters.Substitute((*document)["name"]).IsNull()) node.Set("name", ContentFiles::NameIn(path));
        return node;
    }

    /// A node's own keys, with parameters filled in and children expanded.
    Value ReadLayer(const Value& written, const Parameters& parameters) {
        Value layer = Value::Map();
        layer.where = written.where;
        for (const auto& [writtenKey, value] : written.Members()) {
            const std::string key = parameters.SubstituteKey(writtenKey, value.where);
            if (key.empty() || IsCopyKey(key) || key == "when" || key == "unless" || key == "params") continue;
            if (key == "children") {
                Expand(value, parameters, layer.Set(key, Value::List()).EditItems());
            } else if (key == "override") {
                // A parameter that fills in as null leaves the key out, and the template's value
                // shows through. A null written outright is kept and takes part in the merge.
                layer.Set(key, ReadOverrides(value, parameters));
            } else if (Value filled = parameters.Substitute(value); value.IsNull() || !filled.IsNull()) {
                SetKey(layer, key, std::move(filled));
            }
        }
        return layer;
    }

    Value ReadOverrides(const Value& written, const Parameters& parameters) {
        if (written.IsText()) return ReadOverrides(parameters.Substitute(written), parameters);
        Value overrides = Value::Map();
        for (const auto& [path, patch] : written.Members()) {
            const Value keys = patch.IsText() ? parameters.Substitute(patch) : patch;
            // The target is already expanded when `LayOver` applies a patch, too late for another
            // template to be brought in.
            if (keys.Find("use") || keys.Find("with"))
                keys.Fail("an override changes keys; it cannot change `use` or `with`");
            if (IsWanted(keys, parameters))
                overrides.Set(parameters.SubstituteKey(path, patch.where), ReadLayer(keys, parameters));
        }
        return overrides;
    }

    // The templates being expanded, outermost first. A path that would appear twice is a cycle.
    std::vector<std::string> inside;
    size_t nodeCount = 0;
};
}  // namespace

bool WasTemplateUsed(const std::string& path) { return usedTemplates->contains(path); }

// A capital letter is enough, even if no such type exists, so that `SetKey` passes a misspelt
// component to the type lookup and does not store it as a setting. The cast is needed because
// `isupper` is undefined for negative values, which bytes beyond ASCII can be.
bool IsComponentKey(std::string_view key) {
    const std::string_view name = key.substr(0, key.find('#'));
    return !name.empty() &&
           (std::isupper(static_cast<unsigned char>(name[0])) || Type::Find(name, &TypeOf<Component>()));
}

std::vector<Value> ExpandNodes(const Value& written) {
    std::vector<Value> nodes;
    Expansion().Expand(written, Parameters(), nodes);
    return nodes;
}
