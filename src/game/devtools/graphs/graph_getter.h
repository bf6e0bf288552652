#pragma once

#include "engine/scene/component.h"

class Window_Graph;

/// Loads the battle's planned difficulty curve into the graph beside it.
class GraphGetter : public Component {
    DECLARE_TYPE(GraphGetter, Component);

public:
    enum class GraphType { Enemy, Ally };

    void UpdateGraph();

    GraphType graphType = GraphType::Enemy;

private:
    void OnEnable() override;
};

/// Samples the live head count of one side into a graph, once a curve step, until it reaches 0.
class LiveDataGraph : public Component {
    DECLARE_TYPE(LiveDataGraph, Component);

public:
    enum class LiveDataTypes { EnemyCount, AllyCount };

    void LateStart();
    void UpdateData();

    Ref<Window_Graph> graph;
    LiveDataTypes liveDataType = LiveDataTypes::EnemyCount;

private:
    void OnStart() override;
};
