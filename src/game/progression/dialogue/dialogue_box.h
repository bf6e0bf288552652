#pragma once

#include "engine/scene/component.h"
#include "game/core/rect_transform_extensions.h"

class Image;
class Picture;
class Text;

namespace DialogueSystem {

/// The box that a line is typed into.
class DialogueBox : public Component {
    DECLARE_TYPE(DialogueBox, Component);

public:
    void ChangeCorner(AnchorPresets preset, PivotPresets pivot);
    void ChangeBoxSize(Vec2 dims);
    void SetDialogueText(std::string dialogue);
    void AddCharacterToText(std::string_view letter);
    void ToggleBoxImages(bool isEnabled);
    Ref<UiRect> Rect() const { return rect; }

private:
    void OnCreate() override;

    Ref<Text> text;
    std::vector<Ref<Image>> boxImages;
    Ref<UiRect> rect;
};

/// The portrait of whoever speaks the line.
class DialogueCharacterImage : public Component {
    DECLARE_TYPE(DialogueCharacterImage, Component);

public:
    void ChangeImage(std::shared_ptr<Picture> picture);
    /// Mirrors it to the wanted state, whatever it was.
    void FlipCharacter(bool isFlip);
    void ChangeCorner(AnchorPresets anchor, PivotPresets pivot);
    void ChangeSize(Vec2 size);

private:
    void OnCreate() override;

    Ref<Image> image;
    Ref<UiRect> _rect;
    Ref<UiRect> _imageRect;
    bool isFlipped = false;
};

}  // namespace DialogueSystem
