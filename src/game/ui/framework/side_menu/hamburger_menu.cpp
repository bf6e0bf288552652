/*
 * Slides the side menu in and out. SlidePanel switches the raycast blocker and the button's
 * animation at once and starts the slide; isMove turns away further calls until it completes, and
 * only then does isOpen change.
 */
#include "game/ui/framework/side_menu/hamburger_menu.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/ui/pointer/pointer.h"
#include "game/ui/framework/ui_manager.h"

DEFINE_TYPE(HamburgerButton) { type.Needs<Animator>(); }

void HamburgerButton::AnimOpened() { Get<Animator>()->SetBool("open", true); }
void HamburgerButton::AnimClosed() { Get<Animator>()->SetBool("open", false); }

DEFINE_TYPE(HamburgerMenu) {
    FIELD(panMargin);
    FIELD(hamburgerButton).Required();
    FIELD(leftBorder).Required();
    FIELD(raycastBlocker).Required();
    FIELD(isOpen).RunTime();
    OPERATION(SlidePanel);
    OPERATION(OnSettingsButton);
    OPERATION(OnSettingsTabs);
}

void HamburgerMenu::OnFrame() {
    const auto& touches = Input::Touches();
    // isOpen stays true during the closing slide, so a finger held left of the border calls this
    // in every frame, and isMove absorbs the repeats.
    if (isOpen && !touches.empty() && touches[0].position.x < leftBorder->Position().x) SlidePanel();
}

void HamburgerMenu::SlidePanel() {
    if (isMove) return;
    raycastBlocker->SetActive(!isOpen);
    MovePanel(!isOpen);
    isOpen ? hamburgerButton->AnimClosed() : hamburgerButton->AnimOpened();
}

void HamburgerMenu::MovePanel(bool open) {
    constexpr float SlideSeconds = 1;
    isMove = true;
    // The move is relative: with a margin of 300, opening goes 300 left and closing 300 right.
    // Overlapping slides would leave the panel out of place.
    Tween::By(LocalPositionOf(Node()), (open ? Vec3::Left : Vec3::Right) * panMargin, SlideSeconds)
        .WithEase(Ease::OutBounce)
        .TiedTo(this)
        .OnComplete([this, open] {
            isMove = false;
            isOpen = open;
        });
}

void HamburgerMenu::OnSettingsButton() {
    SlidePanel();
    UIManager::Instance()->OnSettingsButton();
}

void HamburgerMenu::OnSettingsTabs() {
    // Even if a running slide makes this call do nothing, the entry is still reported.
    SlidePanel();
    const Ref<SceneNode> entry = Pointer::Hovered();
    UIManager::Instance()->OnSettingsTab(entry ? entry->Name() : "");
}
