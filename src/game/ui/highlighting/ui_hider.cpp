/*
 * Hides a panel by setting the alpha of its images and texts to 0 while their nodes stay active;
 * the extra nodes are deactivated instead. Hide saves the old alphas in two lists in the order of
 * the walk, and UnHide hands them back in that order. Both calls therefore need the same ignored
 * node and an unchanged order of elements.
 */
#include "game/ui/highlighting/ui_hider.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr float WhiteningSeconds[] = {1, 2, 3};

template <class T>
void ForEachExcept(Ref<SceneNode> root, Ref<SceneNode> ignore, const std::function<void(T&)>& act) {
    for (const Ref<T>& element : root->GetAllInChildren<T>()) {
        if (element->Node() != ignore) act(*element);
    }
}

void SetAnimatorsEnabled(Ref<SceneNode> root, bool enabled) {
    for (const Ref<Animator>& animator : root->GetAllInChildren<Animator>()) animator->SetEnabled(enabled);
}

/// Elements that appeared while hidden have no saved alpha, and keep their own.
void RestoreAlpha(Graphic& graphic, std::vector<float>& saved) {
    if (saved.empty()) return;
    graphic.SetAlpha(saved.front());
    // Dropping the front moves the list on: with 1 and 0.5 saved, the first element gets 1, the
    // next 0.5, and a third finds the list empty.
    saved.erase(saved.begin());
}

}  // namespace

DEFINE_TYPE(UiHider) {
    FIELD(hideOnStart);
    FIELD(extraDisables);
    FIELD(FillDummy);
    FIELD(isHiden).RunTime();
    OPERATION(Hide);
    OPERATION(UnHide);
    OPERATION(Toggle);
    OPERATION(WhiteColor);
}

void UiHider::OnStart() {
    if (hideOnStart) Toggle();
}

void UiHider::Toggle(Ref<SceneNode> ignoreTransform) {
    if (isHiden) {
        UnHide(ignoreTransform);
    } else {
        Hide(ignoreTransform);
    }
}

void UiHider::Hide(Ref<SceneNode> ignoreTransform) {
    // A second hide would save the zeros of the first over the alphas to come back to.
    if (std::exchange(isHiden, true)) return;
    for (const Ref<SceneNode>& extra : extraDisables) extra->SetActive(false);
    // Animators stop before the alphas are read, so that none can write over the zeros while the
    // panel is hidden.
    SetAnimatorsEnabled(Node(), false);
    // Values can be left over if elements vanished while hidden; they would shift the next
    // restore.
    _imageAlphaValues.clear();
    _textAlphaValues.clear();
    ForEachExcept<Image>(Node(), ignoreTransform, [this](Image& image) {
        _imageAlphaValues.push_back(image.color.a);
        image.SetAlpha(0);
    });
    ForEachExcept<Text>(Node(), ignoreTransform, [this](Text& text) {
        _textAlphaValues.push_back(text.color.a);
        text.SetAlpha(0);
    });
}

void UiHider::UnHide(Ref<SceneNode> ignoreTransform) {
    isHiden = false;
    WhiteColor();
    for (const Ref<SceneNode>& extra : extraDisables) extra->SetActive(true);
    SetAnimatorsEnabled(Node(), true);
    ForEachExcept<Image>(Node(), ignoreTransform, [this](Image& image) { RestoreAlpha(image, _imageAlphaValues); });
    ForEachExcept<Text>(Node(), ignoreTransform, [this](Text& text) { RestoreAlpha(text, _textAlphaValues); });
    // The restore may have changed FillDummy's alpha if it lies under this node, so white is set
    // again, and once more after 1, 2 and 3 seconds.
    WhiteColor();
    for (const float seconds : WhiteningSeconds) CallAfter(seconds, &UiHider::WhiteColor);
}

void UiHider::WhiteColor() {
    if (FillDummy) FillDummy->SetColor(Color::White);
}
