#pragma once

#include "engine/scene/component.h"

class GraphData;
class Picture;
class Text;

/// A line or bar chart of whole numbers, drawn with interface nodes inside its "graphContainer" child.
class Window_Graph : public Component {
    DECLARE_TYPE(Window_Graph, Component);

public:
    /// One drawn point, with the text that its tooltip shows.
    class IGraphVisualObject {
    public:
        virtual ~IGraphVisualObject() = default;
        virtual void SetGraphVisualObjectInfo(Vec2 position, float width, std::string tooltipText) = 0;
        virtual void CleanUp() = 0;
        std::string tooltipText;
    };
    /// A way of drawing the points.
    class IGraphVisual {
    public:
        virtual ~IGraphVisual() = default;
        virtual std::shared_ptr<IGraphVisualObject> CreateGraphVisualObject(Vec2 position, float width,
                                                                            std::string tooltipText) = 0;
        virtual void CleanUp() {}
    };
    class LineGraphVisual;
    class BarChartVisual;
    using GraphChanged = Event<>;
    using LabelX = std::function<std::string(int32_t)>;
    using LabelY = std::function<std::string(float)>;

    /// The graph made last.
    static inline PerRun<Ref<Window_Graph>> instance;
    /// Raised after every drawing.
    GraphChanged graphUpdated;

    void GetDatas();
    void AddValue(int32_t value);
    /// Draws as many values as the graph that this one follows holds.
    void Refresh();
    void IncreaseVisibleAmount();
    void DecreaseVisibleAmount();
    void SetGetAxisLabelX(LabelX labels) { getAxisLabelX = std::move(labels); }
    void SetGetAxisLabelY(LabelY labels) { getAxisLabelY = std::move(labels); }
    void SetGraphVisual(std::shared_ptr<IGraphVisual> visual) { graphVisual = std::move(visual); }
    /// A count of 0 or less shows every value.
    void ShowGraph(std::vector<int32_t> values, std::shared_ptr<IGraphVisual> visual, int32_t visibleAmount,
                   LabelX labelX = {}, LabelY labelY = {});
    void UpdateValue(int32_t index, int32_t value);

    const std::vector<int32_t>& Values() const { return valueList; }
    float MinY() const { return minY; }
    float MaxY() const { return maxY; }

    std::shared_ptr<Picture> dotSprite;
    Color lineColor = Color::White;
    std::shared_ptr<GraphData> graphData;
    Ref<Window_Graph> followingGraph;
    bool startYScaleAtZero = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// The scale of the last `visible` values, or of the followed graph; false with nothing to measure.
    bool CalculateYScale(int32_t visible, float& minimum, float& maximum);
    float PointHeight(int32_t value) const;
    Ref<SceneNode> Place(const Ref<SceneNode>& original, Vec2 position);
    void Redraw(int32_t visible) { ShowGraph(valueList, graphVisual, visible, getAxisLabelX, getAxisLabelY); }

    Ref<SceneNode> graphContainer, labelTemplateX, labelTemplateY, dashContainer, dashTemplateX, dashTemplateY, tooltip;
    std::vector<int32_t> valueList;
    std::shared_ptr<IGraphVisual> graphVisual;
    std::shared_ptr<IGraphVisual> lineVisual, barVisual;
    int32_t maxVisibleValueAmount = 0;
    LabelX getAxisLabelX;
    LabelY getAxisLabelY;
    float xSize = 0;
    float minY = 0, maxY = 0;
    std::vector<Ref<SceneNode>> gameObjectList;
    std::vector<std::shared_ptr<IGraphVisualObject>> graphVisualObjectList;
    std::vector<Ref<Text>> yLabelList;
};
