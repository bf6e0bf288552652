/*
 * Draws a list of whole numbers as dots or bars, with labels and dashes along both axes. ShowGraph
 * makes a full drawing: it removes the last one, has CalculateYScale choose the range and lets an
 * IGraphVisual make an object for each value. UpdateValue moves existing objects instead. Between
 * calls minY and maxY hold the scale, which PointHeight and a following graph read. A follower
 * refreshes on graphUpdated and borrows that scale, so the two can be compared. OnCreate must come
 * first, as it finds the nodes and builds the visuals.
 */
#include "game/devtools/graphs/window_graph.h"

#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/battle/units/difficulty/graph_data.h"

namespace {

constexpr float DotSize = 11;
constexpr float LineThickness = 3;
// The rest of a bar's slot is the gap: a slot of 40 holds a bar of 32 and leaves 8 free.
constexpr float BarShare = 0.8f;
constexpr int32_t YSeparators = 10;
constexpr float MarginShare = 0.2f;
constexpr Vec2 XLabelOffset{0, -7}, XDashOffset{0, -3};
constexpr float YLabelX = -7, YDashX = -4;
constexpr Color Connection{1, 1, 1, 0.5f};
/// Closer x labels would overlap, so only every so many of them is written.
constexpr float LabelSpacing = 44;

/// A node at a point of the container, measured from its bottom left.
Ref<SceneNode> MakeMark(const std::string& name, const Ref<SceneNode>& container, Color color) {
    const Ref<SceneNode> mark = SceneNode::Create(name, container);
    const Ref<UiRect> rect = UiRect::Of(mark);
    rect->SetAnchors(Vec2::Zero, Vec2::Zero);
    mark->Add<Image>()->SetColor(color);
    return mark;
}

void SetMark(const Ref<SceneNode>& mark, Vec2 centre, Vec2 size) {
    const Ref<UiRect> rect = UiRect::Of(mark);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
}

}  // namespace

/// A dot for each value, joined to the one before.
class Window_Graph::LineGraphVisual : public IGraphVisual {
public:
    LineGraphVisual(Ref<SceneNode> container, std::shared_ptr<Picture> dot, Color dotColor, Color lineColor)
        : container(container), dot(std::move(dot)), dotColor(dotColor), lineColor(lineColor) {}

    std::shared_ptr<IGraphVisualObject> CreateGraphVisualObject(Vec2 position, float width,
                                                                std::string tooltipText) override {
        // The previous point is null for the first value of a drawing, which therefore gets a dot
        // and no line.
        auto made = std::make_shared<Point>(*this, last.lock());
        made->SetGraphVisualObjectInfo(position, width, std::move(tooltipText));
        last = made;
        return made;
    }
    // Forgets the last point, so that a new drawing does not begin with a line to a dot of the old
    // one.
    void CleanUp() override { last.reset(); }

private:
    struct Point : IGraphVisualObject {
        Point(LineGraphVisual& visual, std::shared_ptr<Point> before) : before(std::move(before)) {
            dot = MakeMark("Dot", visual.container, visual.dotColor);
            dot->Get<Image>()->picture = visual.dot;
            // Without a picture, a corner radius of half the size makes the square mark round.
            if (!visual.dot) dot->Get<Image>()->radius = DotSize / 2;
            if (this->before) line = MakeMark("Connection", visual.container, visual.lineColor);
            // The line lies under its dots.
            if (line) line->SetSiblingIndex(0);
        }
        void SetGraphVisualObjectInfo(Vec2 newPosition, float /*width*/, std::string text) override {
            position = newPosition;
            tooltipText = std::move(text);
            SetMark(dot, position, {DotSize, DotSize});
            // The line starts from where the point before is now, so that point must have been
            // placed already.
            if (line) Join(before->position);
        }
        // A line is a thin mark laid on the midpoint and turned. From (40, 30) to (70, 70) the
        // step is (30, 40), so the mark is 50 long, centred on (55, 50) and turned by about 53
        // degrees.
        void Join(Vec2 from) {
            const Vec2 along = position - from;
            SetMark(line, (position + from) * 0.5f, {along.Length(), LineThickness});
            line->SetLocalEulerAngles({0, 0, std::atan2(along.y, along.x) * RadiansToDegrees});
        }
        // The nodes are destroyed here and not by a destructor, so whoever drops a point must call
        // this first, as ShowGraph and OnDestroy do.
        void CleanUp() override {
            dot->Destroy();
            if (line) line->Destroy();
        }

        std::shared_ptr<Point> before;
        Ref<SceneNode> dot, line;
        Vec2 position;
    };

    Ref<SceneNode> container;
    std::shared_ptr<Picture> dot;
    Color dotColor, lineColor;
    std::weak_ptr<Point> last;
};

/// A bar for each value, standing on the bottom.
class Window_Graph::BarChartVisual : public IGraphVisual {
public:
    explicit BarChartVisual(Ref<SceneNode> container) : container(container) {}

    std::shared_ptr<IGraphVisualObject> CreateGraphVisualObject(Vec2 position, float width,
                                                                std::string tooltipText) override {
        auto made = std::make_shared<Bar>(MakeMark("Bar", container, Color::White));
        made->SetGraphVisualObjectInfo(position, width, std::move(tooltipText));
        return made;
    }

private:
    struct Bar : IGraphVisualObject {
        explicit Bar(Ref<SceneNode> node) : node(node) {}
        void SetGraphVisualObjectInfo(Vec2 position, float width, std::string text) override {
            tooltipText = std::move(text);
            // A mark is placed by its centre, so half the height puts its foot on the bottom: a
            // value at height 60 gives a bar centred on 30 that reaches from 0 to 60.
            SetMark(node, {position.x, position.y / 2}, {width * BarShare, position.y});
        }
        void CleanUp() override { node->Destroy(); }
        Ref<SceneNode> node;
    };
    Ref<SceneNode> container;
};

DEFINE_TYPE(Window_Graph) {
    FIELD(dotSprite);
    FIELD(lineColor);
    FIELD(graphData);
    FIELD(followingGraph);
    FIELD(startYScaleAtZero);
    OPERATION(GetDatas);
    OPERATION(Refresh);
    OPERATION(IncreaseVisibleAmount);
    OPERATION(DecreaseVisibleAmount);
}

// The nodes are found by name, so renaming one in the scene breaks the link. The label and dash
// templates may be missing, since ShowGraph tests for them, but graphContainer is used without a
// test. It has to be found before the visuals, which keep it as the parent of their marks.
void Window_Graph::OnCreate() {
    instance = Ref<Window_Graph>(this);
    const auto child = [this](std::string_view name) { return Node()->FindDescendant(name); };
    graphContainer = child("graphContainer");
    labelTemplateX = child("labelTemplateX");
    labelTemplateY = child("labelTemplateY");
    dashContainer = child("dashContainer");
    dashTemplateX = child("dashTemplateX");
    dashTemplateY = child("dashTemplateY");
    tooltip = child("tooltip");
    lineVisual = std::make_shared<LineGraphVisual>(graphContainer, dotSprite, lineColor, Connection);
    barVisual = std::make_shared<BarChartVisual>(graphContainer);
    if (graphData) GetDatas();
    if (followingGraph) followingGraph->graphUpdated.Subscribe(this, &Window_Graph::Refresh);
    // The -1 asks for all values. The x labels count from one, so index 0 reads "s1".
    ShowGraph(
        valueList, lineVisual, -1, [](int32_t index) { return fmt::format("s{}", index + 1); },
        [](float value) { return std::to_string(RoundToInt(value)); });
}

void Window_Graph::OnDestroy() {
    for (const auto& point : graphVisualObjectList) point->CleanUp();
}

// Replaces the values without drawing them. With no graphData the present list stays.
void Window_Graph::GetDatas() {
    if (graphData) valueList = graphData->datas;
}

void Window_Graph::AddValue(int32_t value) {
    valueList.push_back(value);
    Redraw(-1);
}

// A follower asks for as many points as the followed graph has values, so a planned curve grows
// along with the live one: after 5 samples it asks for 5 points.
void Window_Graph::Refresh() { Redraw(followingGraph ? Count(followingGraph->valueList) : maxVisibleValueAmount); }

void Window_Graph::IncreaseVisibleAmount() { Redraw(maxVisibleValueAmount + 1); }

// Stops at 1, because ShowGraph takes an amount of 0 or less to mean all values.
void Window_Graph::DecreaseVisibleAmount() { Redraw(std::max(1, maxVisibleValueAmount - 1)); }

// Sets minY and maxY as well as the two results, so a caller that needs the old scale must save it
// first. A follower takes over the other graph's limits, even with no values of its own. Otherwise
// an amount of 0 returns false and changes nothing. The amount must not exceed the number of
// values, which ShowGraph ensures by limiting it.
bool Window_Graph::CalculateYScale(int32_t visible, float& minimum, float& maximum) {
    if (followingGraph) {
        minimum = minY = followingGraph->minY;
        maximum = maxY = followingGraph->maxY;
        return true;
    }
    if (visible <= 0) return false;
    const auto shown = std::span(valueList).last(static_cast<size_t>(visible));
    const auto [low, high] = std::ranges::minmax(shown);
    // Keeps the extremes off the edges. Values from 10 to 20 get a margin of 2 and a scale from 8
    // to 22, or from 0 to 22 with startYScaleAtZero. If all are 5, the margin of 1 gives 4 to 6
    // and avoids an empty range.
    const float margin = high == low ? 1.0f : MarginShare * static_cast<float>(high - low);
    maximum = static_cast<float>(high) + margin;
    minimum = startYScaleAtZero ? 0.0f : static_cast<float>(low) - margin;
    minY = minimum;
    maxY = maximum;
    return true;
}

// Maps a value to a height in the container: on a scale from 8 to 22 and a height of 140, the
// value 15 gives 7 / 14 * 140 = 70. An empty scale gives 0 instead of dividing by zero.
float Window_Graph::PointHeight(int32_t value) const {
    const float height = UiRect::Of(graphContainer)->Size().y;
    return maxY == minY ? 0 : (static_cast<float>(value) - minY) / (maxY - minY) * height;
}

// Copies a template beside the original and activates the copy, so the template itself can stay
// hidden. The entry in gameObjectList is what lets the next ShowGraph remove the copy.
Ref<SceneNode> Window_Graph::Place(const Ref<SceneNode>& original, Vec2 position) {
    const Ref<SceneNode> made = Instantiate(Template(original), original->Parent());
    made->SetActive(true);
    const Ref<UiRect> rect = UiRect::Of(made);
    rect->SetAnchors(Vec2::Zero, Vec2::Zero);
    rect->SetAnchoredPosition(position);
    gameObjectList.push_back(made);
    return made;
}

void Window_Graph::ShowGraph(std::vector<int32_t> values, std::shared_ptr<IGraphVisual> visual, int32_t visibleAmount,
                             LabelX labelX, LabelY labelY) {
    // The values come in as a copy, so OnCreate can pass valueList itself although this line
    // overwrites it.
    valueList = std::move(values);
    graphVisual = visual ? std::move(visual) : lineVisual;
    const int32_t visible = visibleAmount <= 0 ? Count(valueList) : std::min(visibleAmount, Count(valueList));
    maxVisibleValueAmount = visible;
    getAxisLabelX = labelX ? std::move(labelX) : [](int32_t index) { return std::to_string(index); };
    getAxisLabelY = labelY ? std::move(labelY) : [](float value) { return std::to_string(RoundToInt(value)); };

    // Step 2: what the last drawing made goes.
    for (const Ref<SceneNode>& made : gameObjectList) {
        if (made) made->Destroy();
    }
    gameObjectList.clear();
    for (const auto& point : graphVisualObjectList) point->CleanUp();
    graphVisualObjectList.clear();
    graphVisual->CleanUp();
    // These labels belong to nodes destroyed above. UpdateValue takes an entry's index for its
    // step on the axis, so old entries must not remain.
    yLabelList.clear();

    const Vec2 size = UiRect::Of(graphContainer)->Size();
    float minimum = 0, maximum = 100;
    // With no values the axis still gets its labels, from 0 to 100.
    if (!CalculateYScale(visible, minimum, maximum)) minimum = 0, maximum = 100;
    const float span = maximum - minimum;
    // One slot more than there are values leaves equal space at both ends: 10 values in a width of
    // 440 stand 40 apart, from 40 to 400.
    xSize = size.x / static_cast<float>(visible + 1);
    // With points 40 apart, 44 / 40 rounds up to 2 and every second label is written. The lower
    // limit of 1 avoids a division by zero in a container without width.
    const int32_t labelEvery = std::max(1, CeilToInt(LabelSpacing / std::max(xSize, 1.0f)));

    for (int32_t index = 0; index < visible; ++index) {
        const int32_t value = valueList.at(static_cast<size_t>(index));
        const float x = xSize + static_cast<float>(index) * xSize;
        // The range can be empty despite the margin: if all values are -1 and the scale starts at
        // zero, both ends are 0.
        const float y = span == 0 ? 0 : (static_cast<float>(value) - minimum) / span * size.y;
        graphVisualObjectList.push_back(
            graphVisual->CreateGraphVisualObject({x, y}, xSize, getAxisLabelY(static_cast<float>(value))));
        if (labelTemplateX) {
            const Ref<Text> label = Place(labelTemplateX, Vec2{x, 0} + XLabelOffset)->GetInChildren<Text>();
            label->SetText(index % labelEvery == 0 ? getAxisLabelX(index) : "");
        }
        if (dashTemplateX) Place(dashTemplateX, Vec2{x, 0} + XDashOffset);
    }
    // Includes both ends, so ten separations make eleven marks. On a scale from 8 to 22 they lie
    // 1.4 apart, and the second, at 9.4, reads 9 with the default label.
    for (int32_t step = 0; step <= YSeparators; ++step) {
        const float share = static_cast<float>(step) / YSeparators;
        if (labelTemplateY) {
            const Ref<Text> label = Place(labelTemplateY, {YLabelX, share * size.y})->GetInChildren<Text>();
            label->SetText(getAxisLabelY(minimum + share * span));
            yLabelList.push_back(label);
        }
        if (dashTemplateY) Place(dashTemplateY, {YDashX, share * size.y});
    }
    // Raised last, because followers read the new values and scale when they refresh.
    graphUpdated.Raise();
}

// Needs an index within valueList, or at() throws. The old limits are saved because
// CalculateYScale overwrites them; comparing the two tells whether the scale has moved, in which
// case every point and y label is set again without making new nodes.
void Window_Graph::UpdateValue(int32_t index, int32_t value) {
    const float oldMin = minY, oldMax = maxY;
    valueList.at(static_cast<size_t>(index)) = value;
    float minimum = 0, maximum = 100;
    CalculateYScale(maxVisibleValueAmount, minimum, maximum);
    const auto update = [&](int32_t point) {
        const int32_t shown = valueList.at(static_cast<size_t>(point));
        graphVisualObjectList.at(static_cast<size_t>(point))
            ->SetGraphVisualObjectInfo({xSize + static_cast<float>(point) * xSize, PointHeight(shown)}, xSize,
                                       getAxisLabelY(static_cast<float>(shown)));
    };
    if (minY == oldMin && maxY == oldMax) {
        if (index < Count(graphVisualObjectList)) update(index);
        return;
    }
    // Goes from left to right, since each line is joined to the place its previous dot has by
    // then.
    for (int32_t point = 0; point < Count(graphVisualObjectList); ++point) update(point);
    for (int32_t step = 0; step < Count(yLabelList); ++step) {
        // The divisor must match the one in ShowGraph, which made the labels in this order.
        // Without a y template the list is empty and nothing is written.
        const float share = static_cast<float>(step) / YSeparators;
        yLabelList.at(static_cast<size_t>(step))->SetText(getAxisLabelY(minY + share * (maxY - minY)));
    }
}
