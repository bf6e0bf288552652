/*
 * Opens a list of option buttons on a click and closes it when one is chosen. The copies are made
 * anew at each opening and destroyed by `Close`, and the label follows `value` each frame.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/input/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

DEFINE_TYPE(Dropdown) {
    FIELD(options);
    FIELD(value);
    FIELD(label).Required();
    FIELD(overlay).Required();
    FIELD(list).Required();
    FIELD(optionTemplate).Required();
    FIELD(onChanged);
    OPERATION(SetValue);
    OPERATION(Close);
}

void Dropdown::SetValue(int32_t index) {
    const int32_t before = value;
    SetValueSilently(index);
    // Compares after clamping: with three options and `value` at 2, SetValue(9) gives 2 again and
    // raises nothing.
    if (value != before) onChanged.Raise(value);
}

void Dropdown::OnLateFrame() { label->text = value >= 0 && value < Count(options) ? options[value] : ""; }

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsUsable() || overlay->IsActiveSelf()) return;
    overlay->SetActive(true);
    for (int32_t index = 0; index < Count(options); ++index) {
        const Ref<SceneNode> option = Instantiate(optionTemplate, list->Node());
        option->GetInChildren<Text>()->text = options[index];
        option->Get<Button>()->onClick.Subscribe(this, [this, index] {
            // Closed first, so listeners to `onChanged` find the overlay already off.
            Close();
            SetValue(index);
        });
    }
    KeepListOnScreen();
}

void Dropdown::KeepListOnScreen() {
    // The bounds must include the options just added.
    list->RebuildLayout();
    const Rect bounds = list->ScreenBounds();
    // On a 1080 high screen, a list 300 high below a control whose lower edge is at 200 gets its
    // top at 300 and so ends at 0.
    const float top = Clamp(UiRect::Of(Node())->ScreenBounds().min.y, bounds.Height(), Screen::Size().y);
    list->Node()->Translate({0, top - bounds.max.y, 0}, Space::World);
}

void Dropdown::Close() {
    // Takes every child, so the list node must hold nothing but options.
    for (const Ref<SceneNode>& option : list->Node()->Children()) option->Destroy();
    overlay->SetActive(false);
}
