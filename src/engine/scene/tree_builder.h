#pragma once

#include "engine/data/content_reader.h"
#include "engine/scene/component.h"

/// Makes the nodes and components that content describes, in a scene that is not running.
class TreeBuilder final : public ContentReader {
public:
    /// Gives the new roots. Throws ContentError, leaving what it had built in the scene.
    static std::vector<Ref<SceneNode>> Build(const Value& written, Scene& scene);

    void Later(const std::function<void()>& step) override { steps.emplace_back(current, step); }
    ObjectId Resolve(const Value& path, const Shape& reference) override;

private:
    explicit TreeBuilder(Scene& scene) : scene(scene) {}

    void BuildNode(const Value& written, SceneNode* parent);
    SceneNode& PlaceNode(const Value& written, SceneNode* parent);
    static void ReadSetting(SceneNode& node, const std::string& key, const Value& value);
    void BuildComponents(SceneNode& node, const Value& written);
    Ref<SceneNode> FindNode(std::string_view path) const;
    Ref<SceneNode> FindNearest(std::string_view name) const;

    Scene& scene;
    std::vector<Ref<SceneNode>> roots;
    /// The node whose fields are being read, which is where paths start.
    SceneNode* current = nullptr;
    std::vector<std::pair<SceneNode*, std::function<void()>>> steps;
    std::map<const Component*, std::string> labels;
};
