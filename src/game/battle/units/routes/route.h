#pragma once

#include "engine/scene/component.h"

/// One node of the graph that vehicles and route allies follow.
class Route : public Component {
    DECLARE_TYPE(Route, Component);

public:
    const std::vector<Ref<Route>>& ParentRoutes() const { return _parentRoutes; }
    const std::vector<Ref<Route>>& NextRoutes() const { return nextRoutes; }
    /// The node's position, or for an area one of its points.
    Vec3 RequestPoint() const;
    void AddNewRoute(Ref<Route> route) { nextRoutes.push_back(route); }

    void GenerateCircles();
    void GenerateCircleAreaPoints(int32_t num, float radius);
    void GetPointsDown();
    void GetSelfDown();
    void GetRoutesDown(const std::vector<Ref<Route>>& routes, int32_t depth);

    Ref<SceneNode> CreateNewRoute();
    Ref<SceneNode> CreateBackRoute();
    void RemoveRoute(Ref<Route> route);
    void ReplaceRoute(Ref<Route> routeRemoved, Ref<Route> routePlaced);
    static void JoinOutputToInput(Ref<Route> output, Ref<Route> input);
    void DestroyAllChildRoutes();
    void RenameAllChildRoutes();

    bool isOutput = false;
    bool isInput = false;
    bool isArea = false;
    float areaRadius = 2;
    /// An area that content gives no points makes its own when the scene starts.
    std::vector<Vec3> pointVectors;

private:
    void OnStart() override;
    Ref<Route> CreateSibling(std::string name, Vec3 position) const;

    std::vector<Ref<Route>> _parentRoutes;
    std::vector<Ref<Route>> nextRoutes;
};
