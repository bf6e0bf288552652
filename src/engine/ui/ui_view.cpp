/*
 * Flattens canvas trees into a list of elements, back to front, and answers painting and pointer
 * questions from that list. Add walks each tree depth first and hands down tint, clip region, sort
 * order and pointer blocking; SortByOrder then settles the order between canvases. Paint runs
 * through the list forwards and Hit backwards, so what is drawn last is hit first. Elements refer
 * to clip regions by index, and the regions only grow in number while the view is built.
 */
#include "engine/ui/ui_view.h"

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/image.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/pointer/receivers.h"

namespace {

// Hovered and pressed replace only the light and keep what was inherited otherwise; disabled also
// sets the greyness but keeps the alpha, so a faded group stays faded.
void ApplyLook(Selectable::Look look, Tint& tint) {
    constexpr float HoverLight = 0.12f;
    constexpr float PressedLight = -0.22f;
    constexpr float DisabledLight = -0.38f;
    constexpr float DisabledGreyness = 0.85f;
    switch (look) {
        case Selectable::Look::Normal: break;
        case Selectable::Look::Hovered: tint.light = HoverLight; break;
        case Selectable::Look::Pressed: tint.light = PressedLight; break;
        case Selectable::Look::Disabled: tint = {tint.alpha, DisabledLight, DisabledGreyness}; break;
    }
}

template <class T>
Ref<T> Running(const SceneNode& node) {
    const Ref<T> component = node.Get<T>();
    return component && component->IsRunning() ? component : nullptr;
}

}  // namespace

UiView UiView::OfScreen() {
    UiView view;
    for (const Ref<Canvas>& root : Canvas::Roots()) {
        if (!root->worldSpace) view.AddCanvas(*root);
    }
    view.SortByOrder();
    return view;
}

UiView UiView::OfCanvas(const Canvas& root) {
    UiView view;
    view.AddCanvas(root);
    view.SortByOrder();
    return view;
}

void UiView::SortByOrder() {
    // The sort has to be stable: elements of equal order keep their tree order, in which children
    // come after, and so in front of, their parent.
    std::stable_sort(elements.begin(), elements.end(), [](auto& a, auto& b) { return a.sortOrder < b.sortOrder; });
}

void UiView::AddCanvas(const Canvas& root) {
    UiElement outermost;
    if (!root.worldSpace) outermost.screenScale = root.Scale();
    Add(root.Node(), outermost);
}

// The element is passed by value, so what a node changes reaches its descendants but not its
// siblings. An inactive node or a disabled canvas ends the walk for everything below it.
void UiView::Add(Ref<SceneNode> node, UiElement element) {
    element.node = node;
    element.rect = node->Get<UiRect>();
    if (!node->IsActive()) return;
    if (const Ref<Canvas> canvas = node->Get<Canvas>()) {
        if (!canvas->IsEnabled()) return;
        // What has a place in the order of its own, such as the list of a drop-down, also escapes the masks.
        if (canvas->sortOrder) element.clip = 0;
        element.sortOrder = canvas->sortOrder.value_or(element.sortOrder);
    }
    if (const auto group = Running<CanvasGroup>(*node)) {
        // Alphas multiply down the tree: a group at 0.5 inside another at 0.5 shows at 0.25. Once
        // a group lets the pointer through, nothing below can block it again.
        element.tint.alpha *= Clamp01(group->alpha);
        element.blocksPointer = element.blocksPointer && group->blocksPointer;
    }
    if (const auto control = node->Get<Selectable>()) ApplyLook(control->CurrentLook(), element.tint);

    if (element.rect) elements.push_back(element);
    // Comes after the element is stored, so a mask cuts its children but not itself.
    if (Running<Mask>(*node)) element.clip = AddClip(element);
    for (int32_t index = 0; index < node->ChildCount(); ++index) Add(node->Child(index), element);
}

// Copies the enclosing region and adds one half space for each edge of the mask, so nested masks
// cut to their intersection. The index returned is what the children carry.
size_t UiView::AddClip(const UiElement& mask) {
    constexpr int RoundSteps = 8;
    const Ref<Image> image = mask.node->Get<Image>();
    const BoxShape shape = image ? image->Outline(mask.rect->LaidOutRect()) : BoxShape{mask.rect->LaidOutRect()};
    // Round corners are cut a little wide, or the soft edge of the mask's own image would show round its children.
    const float inset = shape.radius > 0 ? -1 / mask.screenScale.value_or(1) : 0;
    // The last argument is the number of steps to a corner: none for a square one, one for a
    // chamfer, eight for a round one.
    const std::vector<Vec2> outline = shape.Outline(inset, shape.radius <= 0 ? 0 : shape.chamfer ? 1 : RoundSteps);
    Affine pose = mask.node->LocalToWorld();
    // On a screen canvas depth is dropped, so that the planes stand upright on the screen and
    // agree with LocalPoint, which tests pixels at z 0.
    if (mask.screenScale) pose.right.z = pose.up.z = pose.origin.z = 0;
    const Vec3 facing = Cross(pose.right, pose.up);

    ConvexRegion region = clips[mask.clip];
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        // Points that nearly coincide give no usable direction for a plane.
        if (edge.Length() < 0.01f) continue;
        // The normal lies in the mask's plane, at right angles to the edge. A mirrored pose flips
        // both facing and edge, so the normal keeps to the same side of the outline.
        region.push_back(
            {Cross(facing, pose.Vector({edge.x, edge.y, 0})), pose.Point({outline[i].x, outline[i].y, 0})});
    }
    clips.push_back(std::move(region));
    return clips.size() - 1;
}

void UiView::Paint(Painter& painter) const {
    for (const UiElement& element : elements) {
        if (element.tint.alpha <= 0) continue;
        for (int32_t index = 0; index < element.node->ComponentCount(); ++index) {
            const Ref<Graphic> graphic = element.node->ComponentAt(index).As<Graphic>();
            // Written as a negation so that an alpha that is not a number is skipped too.
            if (!graphic || !graphic->IsRunning() || !(graphic->color.a > 0)) continue;
            painter.Begin({element.node->LocalToWorld(), clips[element.clip], element.tint, element.screenScale});
            graphic->Paint(painter, element.rect->LaidOutRect());
        }
    }
}

std::optional<Vec2> UiView::LocalPoint(const UiElement& element, Vec2 pixel) const {
    return Contains(clips[element.clip], {pixel.x, pixel.y, 0}) ? element.rect->ScreenToLocal(pixel) : std::nullopt;
}

// There are two ways to take the pointer. A visible image that blocks at the point does so without
// any handler; otherwise the point must lie in the rectangle, hit the image if there is one, and
// the node must have a pointer or drag handler.
bool UiView::TakesPointerAt(const UiElement& element, Vec2 pixel) const {
    const std::optional<Vec2> point = element.blocksPointer ? LocalPoint(element, pixel) : std::nullopt;
    if (!point) return false;
    const Rect area = element.rect->LaidOutRect();
    const Ref<Image> image = Running<Image>(*element.node);
    if (image && element.tint.alpha > 0 && image->Blocks(*point, area)) return true;
    if (!area.Contains(*point) || (image && !image->IsHitAt(*point, area))) return false;
    return !Receivers<PointerHandler>(*element.node).empty() || !Receivers<DragHandler>(*element.node).empty();
}

Ref<SceneNode> UiView::Hit(Vec2 pixel, Ref<SceneNode> within) const {
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        // An element outside `within` is passed over rather than ending the search, so it does not
        // cover what lies behind it.
        if (TakesPointerAt(*element, pixel) && (!within || element->node->IsBelow(within))) return element->node;
    }
    return nullptr;
}

std::optional<Vec2> UiView::PointToReach(Ref<SceneNode> node) const {
    // Tries the middle first and then points near the four edges, so a node whose middle is
    // covered can still be found. The hit may land on a child, as long as this node is the nearest
    // receiver.
    constexpr Vec2 Tries[] = {{0.5f, 0.5f}, {0.5f, 0.9f}, {0.5f, 0.1f}, {0.05f, 0.5f}, {0.95f, 0.5f}};
    const Ref<UiRect> rect = node->Get<UiRect>();
    if (!rect) return std::nullopt;
    for (const Vec2 fraction : Tries) {
        const Vec2 local = rect->LaidOutRect().PointAt(fraction);
        const Vec2 pixel = node->PointToWorld({local.x, local.y, 0}).XY();
        if (Screen::SafeArea().Contains(pixel) && NearestReceiver<PointerHandler>(Hit(pixel)) == node) return pixel;
    }
    return std::nullopt;
}

bool UiView::IsVisibleAt(const UiElement& element, Vec2 pixel) const {
    if (!Screen::SafeArea().Contains(pixel) || !LocalPoint(element, pixel)) return false;
    // The elements in front are those later in the list, found by address: `element` must be a
    // reference into this view's own list, not a copy. Only images at full alpha can hide it.
    return std::none_of(&element + 1, elements.data() + elements.size(), [&](const UiElement& inFront) {
        const Ref<Image> image = inFront.tint.alpha >= 1 ? Running<Image>(*inFront.node) : nullptr;
        const std::optional<Vec2> point = image ? LocalPoint(inFront, pixel) : std::nullopt;
        return point && image->IsOpaqueAt(*point, inFront.rect->LaidOutRect());
    });
}
