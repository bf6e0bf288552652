#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "game/battle/flow/hud/combat_panel.h"
#include "game/core/extensions.h"

/// The look of the on-screen joystick: its knob follows the finger, and its body points at it.
class JoystickController : public Component {
    DECLARE_TYPE(JoystickController, Component);

    void OnStart() override;
    void OnFrame() override;
    void ShowDragging(bool value);

    Ref<SceneNode> joystickMiddle;
    Ref<SceneNode> mainBody;
    /// The share of the screen's width, from the left, in which it follows.
    float screenPercentage = 0.5f;
    std::shared_ptr<Picture> clickedMainSprite;
    Color unclickedMiddle;
    Color clickedMiddle;

    std::shared_ptr<Picture> defaultMainSprite;
    bool dragging = true;
};

DEFINE_TYPE(JoystickController) {
    FIELD(joystickMiddle).Required();
    FIELD(mainBody).Required();
    FIELD(screenPercentage);
    FIELD(clickedMainSprite);
    FIELD(unclickedMiddle);
    FIELD(clickedMiddle);
}

void JoystickController::OnStart() {
    defaultMainSprite = mainBody->Get<Image>()->picture;
    ShowDragging(false);
}

void JoystickController::OnFrame() {
    if (Input::Touches().empty()) return ShowDragging(false);
    const Touch& touch = Input::Touches().front();
    const bool inReach = touch.position.x <= screenPercentage * Screen::Size().x;
    if (touch.phase == TouchPhase::Began) {
        const auto canvasToAvoid = UI::CombatPanel::Instance()->mainCanvas;
        ShowDragging(inReach && !Utilities::Extensions::IsPointerOverUIObject(canvasToAvoid, touch.position));
    }
    dragging = dragging && inReach;
    if (!dragging) return;
    const Vec3 finger{touch.position.x, touch.position.y, 0};
    joystickMiddle->SetPosition(finger);
    mainBody->SetWorldRotation(Rotation::Look(Vec3::Forward, finger - mainBody->Position()));
}

void JoystickController::ShowDragging(bool value) {
    dragging = value;
    // Until the canvas is laid out, everything on it lies at the origin.
    if (Node()->Position() == Vec3::Zero) return;
    mainBody->Get<Image>()->picture = value ? clickedMainSprite : defaultMainSprite;
    joystickMiddle->Get<Image>()->color = value ? clickedMiddle : unclickedMiddle;
    if (!value) joystickMiddle->SetPosition(mainBody->Position());
}
