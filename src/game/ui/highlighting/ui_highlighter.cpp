#include "game/ui/highlighting/ui_highlighter.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/size_fitter.h"

namespace {

constexpr const char* HighlightKey = "Highlight";

/// A copy shows the control and takes the tap; whatever else the original does stays with the original.
bool IsPartOfTheLook(Component* component) {
    return Cast<UiRect>(component) || Cast<Graphic>(component) || Cast<LayoutGroup>(component) ||
           Cast<SizeFitter>(component) || Cast<CanvasGroup>(component) || Cast<Mask>(component);
}

/// A button of the game's own kind would do its work on a tap, so the copy gets a plain one.
void StripToTheLook(Ref<SceneNode> node) {
    bool hadButton = false;
    for (int32_t i = 0; i < node->ComponentCount(); ++i) {
        const Ref<Component> component = node->ComponentAt(i);
        if (IsPartOfTheLook(component.Get())) continue;
        hadButton = hadButton || Cast<Button>(component.Get());
        component->Destroy();
    }
    if (hadButton) node->Add<Button>()->wiredInCode = true;
    for (const Ref<SceneNode>& child : node->Children()) StripToTheLook(child);
}

/// The copy keeps the size that the original has on screen, wherever its parent is.
void PlaceOver(Ref<SceneNode> copy, Ref<SceneNode> source, Ref<SceneNode> highlighter) {
    const Vec3 sourceScale = source->WorldScale(), ownScale = highlighter->WorldScale();
    const auto divided = [](float a, float b) { return b == 0 ? a : a / b; };
    copy->SetLocalScale(
        {divided(sourceScale.x, ownScale.x), divided(sourceScale.y, ownScale.y), divided(sourceScale.z, ownScale.z)});
    const Ref<UiRect> from = UiRect::Of(source), to = UiRect::Of(copy);
    const Vec2 size = from->LocalRect().Size();
    to->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    to->SetPivot(from->Pivot());
    to->SetSizeDelta(size);
    to->ignoreLayout = true;
    copy->SetPosition(source->Position());
}

}  // namespace

DEFINE_TYPE(UIHighlighter) {
    FIELD(blackMask);
    FIELD(highlightedImages).RunTime();
    OPERATION(CloseHighlights);
    OPERATION(ResetCutOut);
}

void UIHighlighter::OnCreate() {
    AutoCleanupSingleton::OnCreate();
    if (blackMask) noCutOutMaskPosition = {blackMask->LocalPosition().x, blackMask->LocalPosition().y};
    staging = SceneNode::Create("Staging", Node());
    staging->SetActive(false);
}

void UIHighlighter::HighlightObject(Ref<SceneNode> objectToHighlight, bool closeOnClick, Action actionToBind,
                                    float objectDelay) {
    StartRoutine(Highlight(objectToHighlight, closeOnClick, std::move(actionToBind), objectDelay));
}

void UIHighlighter::HighlightObject(const std::vector<Ref<SceneNode>>& objectsToHighlight, bool closeOnClick,
                                    Action actionToBind, float objectDelay) {
    for (const Ref<SceneNode>& object : objectsToHighlight) {
        HighlightObject(object, closeOnClick, actionToBind, objectDelay);
    }
}

Routine UIHighlighter::Highlight(Ref<SceneNode> source, bool closeOnClick, Action actionToBind, float objectDelay) {
    if (!source) co_return;
    Log("Highlight " + source->Name());
    if (blackMask && !blackMask->IsActiveSelf()) blackMask->SetActive(true);
    co_await Seconds(objectDelay);
    if (!source) co_return;
    const Ref<SceneNode> copy = MakeCopy(source);
    highlightedImages.push_back(copy);
    // The parts that were stripped go at the end of this frame, and must never wake.
    co_await NextFrame();
    if (!copy || !source) co_return;
    copy->SetParent(Node(), KeepPose::Local);
    PlaceOver(copy, source, Node());
    Bind(closeOnClick, actionToBind, copy);
}

Ref<SceneNode> UIHighlighter::MakeCopy(Ref<SceneNode> source) {
    const Ref<SceneNode> copy = Instantiate(Template(source), staging);
    copy->SetActive(true);
    StripToTheLook(copy);
    return copy;
}

void UIHighlighter::Bind(bool closeOnClick, const Action& actionToBind, Ref<SceneNode> copy) {
    // One handler does both, so the tap that closes the highlight still runs its action.
    const auto onTap = [this, closeOnClick, actionToBind] {
        if (closeOnClick) CloseHighlights();
        if (actionToBind) actionToBind();
    };
    if (const Ref<Button> own = copy->Get<Button>()) return own->onClick.Subscribe(this, onTap, HighlightKey);
    // A copy that is no control is tapped through the mask, which takes any tap, or through another copy.
    for (const Ref<Button>& button : Node()->GetAllInChildren<Button>()) {
        if (!button->onClick.IsSubscribed(this, HighlightKey)) button->onClick.Subscribe(this, onTap, HighlightKey);
    }
}

void UIHighlighter::CloseHighlights() {
    while (!highlightedImages.empty()) {
        // Gone at once rather than at the frame's end, so that a press in this frame reaches the control below.
        if (const Ref<SceneNode> copy = highlightedImages.front()) copy->SetActive(false), copy->Destroy();
        highlightedImages.erase(highlightedImages.begin());
    }
    StopAllRoutines();
    for (const Ref<Button>& button : Node()->GetAllInChildren<Button>(Inactive::Include))
        button->onClick.Unsubscribe(this);
    ResetCutOut();
    if (blackMask) blackMask->SetActive(false);
}

void UIHighlighter::MaskCutOut(Vec2 cutOutScale, Vec2 cutOutPosition, Vec2 /*positionOffset*/) {
    if (!blackMask) return;
    blackMask->SetLocalScale({cutOutScale.x, cutOutScale.y, 0});
    blackMask->SetPosition({cutOutPosition.x, cutOutPosition.y, 0});
}

void UIHighlighter::ResetCutOut() {
    if (!blackMask) return;
    blackMask->SetLocalScale({1, 1, 0});
    blackMask->SetLocalPosition({noCutOutMaskPosition.x, noCutOutMaskPosition.y, 0});
}
