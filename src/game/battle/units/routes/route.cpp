/*
 * Keeps a graph of route nodes linked both ways, and offers the editing steps that insert, rename,
 * ground and delete them. A follower asks a node for a point and then reads its next routes.
 * Forward links drive the walking, while parent links serve insertion, so an edit that should hold
 * in both directions has to change both lists.
 */
#include "game/battle/units/routes/route.h"

#include "engine/base/random.h"
#include "game/battle/units/routes/point_layout.h"

namespace {
constexpr int32_t PointsPerMetre = 4;
constexpr int32_t DeepestDrop = 25;
constexpr float SelfDropHeight = 20;
constexpr float RouteDropHeight = 50;
}  // namespace

DEFINE_TYPE(Route) {
    FIELD(_parentRoutes);
    FIELD(nextRoutes);
    FIELD(isOutput);
    FIELD(isInput);
    FIELD(isArea);
    FIELD(areaRadius);
    FIELD(pointVectors);
}

void Route::OnStart() {
    if (!isArea || !pointVectors.empty()) return;
    GenerateCircles();
    GetPointsDown();
}

Vec3 Route::RequestPoint() const {
    // An area picks anew on each call, so a caller that needs a steady target has to keep the
    // result.
    return Node()->Position() + (isArea && !pointVectors.empty() ? Random::Pick(pointVectors) : Vec3::Zero);
}

void Route::GenerateCircles() {
    pointVectors.clear();
    const int32_t outerCount = ToInt(areaRadius * PointsPerMetre);
    // A radius of 2 gives 8 points at 2 m, 4 at 1 m and none for the centre.
    for (int32_t ring = 0; ring < ToInt(areaRadius + 1); ++ring) {
        GenerateCircleAreaPoints(outerCount - PointsPerMetre * ring, areaRadius - static_cast<float>(ring));
    }
}

void Route::GenerateCircleAreaPoints(int32_t num, float radius) { PointLayout::AddRing(pointVectors, num, radius); }

void Route::GetPointsDown() { PointLayout::DropOffsets(pointVectors, Node()->Position()); }

void Route::GetSelfDown() {
    PointLayout::DropNode(*Node(), SelfDropHeight);
    if (isArea) GetPointsDown();
}

void Route::GetRoutesDown(const std::vector<Ref<Route>>& routes, int32_t depth) {
    // Bounds the descent, which would otherwise not end on a route that loops.
    if (depth > DeepestDrop) return;
    PointLayout::DropNode(*Node(), RouteDropHeight);
    for (const Ref<Route>& route : routes) {
        // The depth also grows from one sibling to the next: three children of a node at depth 0
        // get 1, 2 and 3. A wide fork therefore uses up the limit as well.
        route->GetRoutesDown(route->nextRoutes, ++depth);
        // Follows the child's own drop, because its offsets are measured from its new height.
        if (route->isArea) route->GetPointsDown();
    }
}

Ref<Route> Route::CreateSibling(std::string name, Vec3 position) const {
    const Ref<SceneNode> node = SceneNode::Create(std::move(name), Node()->Parent());
    node->SetPosition(position);
    return node->Add<Route>();
}

Ref<SceneNode> Route::CreateNewRoute() {
    // The number follows the links already there, so a node "A" with two next routes names the new
    // one "A-3".
    const Ref<Route> next =
        CreateSibling(fmt::format("{}-{}", Node()->Name(), nextRoutes.size() + 1), Node()->Position() + Vec3::Back);
    JoinOutputToInput(this, next);
    return next->Node();
}

Ref<SceneNode> Route::CreateBackRoute() {
    // Needs a parent, as at() throws on an empty list; with several, only the link from the first
    // is split.
    const Ref<Route> parent = _parentRoutes.at(0);
    const Ref<Route> between =
        CreateSibling(Node()->Name(), Lerp(Node()->Position(), parent->Node()->Position(), 0.5f));
    between->_parentRoutes = {parent};
    between->nextRoutes = {this};
    // The new node takes over this one's slot in the parent, which keeps the order of the branches
    // and so their numbers.
    parent->ReplaceRoute(this, between);
    parent->RenameAllChildRoutes();
    _parentRoutes[0] = between;
    return between->Node();
}

void Route::RemoveRoute(Ref<Route> route) { std::erase(nextRoutes, route); }

// Changes forward links only; the parent lists of both routes are left to the caller.
void Route::ReplaceRoute(Ref<Route> routeRemoved, Ref<Route> routePlaced) {
    std::replace(nextRoutes.begin(), nextRoutes.end(), routeRemoved, routePlaced);
}

void Route::JoinOutputToInput(Ref<Route> output, Ref<Route> input) {
    output->nextRoutes.push_back(input);
    input->_parentRoutes.push_back(output);
}

void Route::DestroyAllChildRoutes() {
    // The links are emptied before the descent, so a loop that leads back here finds nothing more
    // to follow.
    for (const Ref<Route>& next : std::exchange(nextRoutes, {})) {
        if (next) next->DestroyAllChildRoutes();
    }
    Node()->Destroy();
}

void Route::RenameAllChildRoutes() {
    // The links are put aside meanwhile, so that a route that loops is walked once.
    std::vector<Ref<Route>> children = std::exchange(nextRoutes, {});
    int32_t number = 0;
    for (const Ref<Route>& child : children) {
        // The name is set before going deeper, since the grandchildren build theirs on it: "A-2"
        // leads to "A-2-1".
        child->Node()->SetName(fmt::format("{}-{}", Node()->Name(), ++number));
        child->RenameAllChildRoutes();
    }
    nextRoutes = std::move(children);
}
