#include "engine/render/land/ground.h"
#include "engine/render/land/ground_feature.h"
#include "game/battle/units/routes/route.h"

/// Lays a chain of route nodes along a rounded line, named by their distance: At0, At20, ... and End.
class RouteLine : public Component {
    DECLARE_TYPE(RouteLine, Component);

    void OnAssemble() override;
    void OnCreate() override;

    GroundLine points;
    int32_t spacing = 10;
    /// The metres after which it ends, if that is before its last point.
    int32_t length = INT32_MAX;
    /// A side way that forks off at every node; its pose is relative to the node.
    Template branch;
    std::vector<Ref<Route>> nodes;
};

DEFINE_TYPE(RouteLine) {
    // Vehicles read their first node's position as they are created.
    type.CreationOrder(-200);
    FIELD(points).Main();
    FIELD(spacing);
    FIELD(length);
    FIELD(branch);
    FIELD(nodes).RunTime();
}

void RouteLine::OnAssemble() {
    if (spacing <= 0) throw std::runtime_error("a route line needs a spacing above 0");
    for (int32_t distance = 0; distance <= length; distance += spacing) {
        const auto place = points.Along(static_cast<float>(distance));
        if (!place) break;
        const auto [at, heading] = *place;
        const Ref<SceneNode> node = SceneNode::Create(fmt::format("At{}", distance), Node());
        node->SetLocalPosition({at.x, 0, at.y});
        node->SetLocalRotation(Rotation::Look({heading.x, 0, heading.y}));
        nodes.push_back(node->Add<Route>());
    }
    nodes.at(nodes.size() - 1)->Node()->SetName("End");
}

void RouteLine::OnCreate() {
    const Ref<Ground> ground = Ground::Current();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Ref<SceneNode> node = nodes[i]->Node();
        if (ground) node->SetPosition(node->Position().WithY(ground->HeightUnder(node->Position())));
        if (i + 1 == nodes.size()) break;
        Route::JoinOutputToInput(nodes[i], nodes[i + 1]);
        if (branch) Route::JoinOutputToInput(nodes[i], Instantiate(branch, node)->Get<Route>());
    }
}
