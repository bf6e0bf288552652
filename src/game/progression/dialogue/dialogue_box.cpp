/*
 * Applies the look of one dialogue line to the text box and to the portrait; which line, and when,
 * is decided by the caller. OnCreate looks up the rects that the placing and sizing methods work
 * on, so it must run before them.
 */
#include "game/progression/dialogue/dialogue_box.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace DialogueSystem {

DEFINE_TYPE(DialogueBox) {
    FIELD(text).Required();
    FIELD(boxImages);
}

void DialogueBox::OnCreate() { rect = UiRect::Of(Node()); }

void DialogueBox::ChangeCorner(AnchorPresets preset, PivotPresets pivot) {
    RectTransformExtensions::SetAnchor(rect, preset, 0, 0);
    RectTransformExtensions::SetPivot(rect, pivot);
}

void DialogueBox::ChangeBoxSize(Vec2 dims) { rect->SetSizeDelta(dims); }

void DialogueBox::SetDialogueText(std::string dialogue) { text->SetText(std::move(dialogue)); }

void DialogueBox::AddCharacterToText(std::string_view letter) { text->text += letter; }

void DialogueBox::ToggleBoxImages(bool isEnabled) {
    for (const Ref<Image>& image : boxImages) image->SetEnabled(isEnabled);
}

DEFINE_TYPE(DialogueCharacterImage) {
    FIELD(image).Required();
    FIELD(isFlipped).RunTime();
}

void DialogueCharacterImage::OnCreate() {
    _rect = UiRect::Of(Node());
    _imageRect = UiRect::Of(image->Node());
}

void DialogueCharacterImage::ChangeImage(std::shared_ptr<Picture> picture) { image->picture = std::move(picture); }

// Negates the current x scale instead of setting a fixed one, so the portrait keeps its
// proportions: 1.5 becomes -1.5 and later 1.5 again. The early return matters, because a second
// call with the same value would otherwise mirror it back.
void DialogueCharacterImage::FlipCharacter(bool isFlip) {
    if (isFlipped == isFlip) return;
    const Ref<SceneNode> node = image->Node();
    const Vec3 scale = node->LocalScale();
    node->SetLocalScale({-scale.x, scale.y, scale.z});
    isFlipped = isFlip;
}

void DialogueCharacterImage::ChangeCorner(AnchorPresets anchor, PivotPresets pivot) {
    RectTransformExtensions::SetAnchor(_rect, anchor, 0, 0);
    RectTransformExtensions::SetPivot(_rect, pivot);
}

void DialogueCharacterImage::ChangeSize(Vec2 size) { _rect->SetSizeDelta(size); }

}  // namespace DialogueSystem
