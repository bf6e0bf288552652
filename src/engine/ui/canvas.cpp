/*
 * Keeps a list of the canvases that exist and lays out the outermost ones in the Layout phase.
 * Canvases enter the list on creation and leave it on destruction, while `Roots` filters it anew
 * on each call. Nested canvases take their scale from the root above them.
 */
#include "engine/ui/canvas.h"

#include "engine/input/screen.h"
#include "engine/scene/phase.h"
#include "engine/ui/ui_view.h"

namespace {
PerRun<std::vector<Ref<Canvas>>> canvases;
}

DEFINE_TYPE(Canvas) {
    type.CreationOrder(-1050);
    type.Needs<UiRect>();
    FIELD(sortOrder).Main();
    FIELD(worldSpace);
    FIELD(scaling);
    FIELD(referenceSize);
    FIELD(scaleFactor);
}

DEFINE_TYPE(CanvasGroup) {
    FIELD(alpha).Main();
    FIELD(interactable);
    FIELD(blocksPointer);
}

DEFINE_TYPE(Mask) { type.Needs<UiRect>(); }

std::vector<Ref<Canvas>> Canvas::Roots() {
    std::vector<Ref<Canvas>> roots;
    for (const Ref<Canvas>& canvas : *canvases) {
        if (canvas && canvas->IsRunning() && canvas->IsRoot()) roots.push_back(canvas);
    }
    return roots;
}

void Canvas::OnCreate() {
    canvases->push_back(this);
    UiRect::Of(Node())->RebuildLayout();
}

void Canvas::OnDestroy() { std::erase(*canvases, Ref<Canvas>(this)); }

// The search starts at the parent so that the canvas does not find itself.
bool Canvas::IsRoot() const { return !Node()->Parent() || !Node()->Parent()->GetInParents<Canvas>(); }

float Canvas::Scale() const {
    if (!IsRoot()) return Node()->Parent()->GetInParents<Canvas>()->Scale();
    if (worldSpace) return 1;
    if (scaling == Scaling::ConstantPixels) return scaleFactor;
    // The smaller ratio wins, so neither side falls short of the reference. A 1280x1024 screen
    // against 1920x1080 gives min(0.667, 0.948) = 0.667, which makes 1920x1536 units.
    return std::min(Screen::Size().x / referenceSize.x, Screen::Size().y / referenceSize.y);
}

Vec2 Canvas::FitToScreen() {
    const Ref<SceneNode> node = Node();
    const float scale = Scale();
    const Vec2 center = Screen::Size() / 2;
    const Affine wanted = Affine::From({center.x, center.y, 0}, Rotation::Identity, Vec3::One * scale);
    // The node is written to only when its place or scale differs, so a settled canvas is not
    // moved again on each call.
    if (const Affine& now = node->LocalToWorld(); now.origin != wanted.origin || now.right != wanted.right) {
        node->SetPose(wanted.origin, Rotation::Identity);
        // Divides out the parent's scale: under a parent scaled by 2, a wanted scale of 1 needs a
        // local 0.5.
        node->SetLocalScale(Vec3::One * (scale / (node->Parent() ? node->Parent()->WorldScale().x : 1)));
    }
    return Screen::Size() / scale;
}

bool Canvas::HitTest(Vec2 pixel) { return IsRunning() && UiView::OfScreen().Hit(pixel, Node()); }

void Canvas::LayOutAll() {
    for (const Ref<Canvas>& canvas : Roots()) UiRect::Of(canvas->Node())->RebuildLayout();
}

ON_PHASE(Layout) { Canvas::LayOutAll(); }
