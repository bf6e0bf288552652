/*
 * Switches toggles and keeps their groups in order, with each change going through Switch. A group
 * holds no list: a toggle knows its group, by name or through its parent, and the group searches
 * for its members when asked.
 */
#include "engine/ui/controls/toggle.h"

DEFINE_TYPE(ToggleGroup) {
    FIELD(allowAllOff);
    OPERATION(SwitchAllOff);
}

DEFINE_TYPE(Toggle) {
    FIELD(isOn);
    FIELD(group);
    FIELD(onMark);
    FIELD(offMark);
    FIELD(page);
    FIELD(onChanged);
    OPERATION(SetOn);
    OPERATION(SetOnSilently);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    // Searches from the root, because a toggle anywhere in the tree may name this group.
    std::vector<Ref<Toggle>> toggles = Node()->Root()->GetAllInChildren<Toggle>(Inactive::Include);
    std::erase_if(toggles, [this](const Ref<Toggle>& toggle) { return toggle->Group().Get() != this; });
    return toggles;
}

void ToggleGroup::SwitchAllOff() {
    // Lifted during the loop, or Switch would refuse to turn off the last one.
    const bool allowed = std::exchange(allowAllOff, true);
    for (const Ref<Toggle>& toggle : Toggles()) toggle->SetOn(false);
    allowAllOff = allowed;
}

Ref<ToggleGroup> Toggle::Group() const {
    return group || !Node()->Parent() ? group : Node()->Parent()->Get<ToggleGroup>();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) SetOn(!isOn);
}

void Toggle::Switch(bool on, bool raise) {
    if (on == isOn) return;
    const Ref<ToggleGroup> itsGroup = Group();
    const std::vector<Ref<Toggle>> members = itsGroup ? itsGroup->Toggles() : std::vector<Ref<Toggle>>();
    const auto isOtherOn = [this](const Ref<Toggle>& member) { return member != this && member->isOn; };
    if (!on && itsGroup && !itsGroup->allowAllOff && std::none_of(members.begin(), members.end(), isOtherOn)) return;

    // Set before the others are switched off: their own Switch then finds this one on and does not
    // refuse.
    isOn = on;
    for (const Ref<Toggle>& member : members) {
        if (on && isOtherOn(member)) member->Switch(false, raise);
    }
    Show();
    // Comes last, after the others have raised false and the marks are up to date.
    if (raise) onChanged.Raise(isOn);
}

void Toggle::Show() {
    if (onMark) onMark->SetActive(isOn);
    if (offMark) offMark->SetActive(!isOn);
    if (page) page->SetActive(isOn);
}
