/*
 * Carries a tab's values between the tuning records and its widgets, guided by the rows that
 * Settings() returns. Showing a tab collects its widgets, then GetData fills them from the fields.
 * Applying raises one shared event, on which each subscribed tab runs SetData, copies its widgets
 * back and asks for a save. Both directions visit the same variant, so the type of a row's field
 * decides which widget is looked up and how its value is converted. The manager below raises that
 * event and opens or closes the whole menu.
 */
#include "game/devtools/menu/dev_menu_tab.h"

#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "game/core/extensions.h"
#include "game/core/save/save_manager.h"
#include "game/core/settings/scene_settings.h"
#include "game/ui/framework/ui_helper.h"

namespace {

constexpr std::string_view MenuTemplate = "devtools/DevMenu";

// Merges several lambdas into one visitor: the using line brings all their call operators into one
// overload set, and std::visit picks by the alternative held. A new alternative in Setting::field
// without a handler stops the build at GetData and SetData.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Deduces the handler types from the braces, since the type of a lambda has no name to write out.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// The first match in list order wins, so two widgets of one name leave the second unreachable.
// Empty entries are skipped, and no match gives an empty Ref.
template <class T>
Ref<T> Named(const std::vector<Ref<T>>& widgets, const std::string& name) {
    for (const Ref<T>& widget : widgets) {
        if (widget && widget->Node()->Name() == name) return widget;
    }
    return {};
}

}  // namespace

DEFINE_TYPE(DevMenuTab) {
    FIELD(inputFields).RunTime();
    FIELD(sliders).RunTime();
    FIELD(dropdowns).RunTime();
    OPERATION(GetData);
    OPERATION(UpdateSliderDisplays);
}

// The handler captures this, so OnDestroy has to unsubscribe, or a later apply would call into a
// destroyed tab. It calls the virtual SetData, so a subclass's override is the one that runs.
void DevMenuTab::OnCreate() {
    DevMenuTabManager::SettingsApplied->Subscribe(this, [this] { SetData(); });
}

void DevMenuTab::OnDestroy() { DevMenuTabManager::SettingsApplied->Unsubscribe(this); }

void DevMenuTab::OnEnable() {
    if (Node()->Children().empty()) return;
    // Each showing reads the records afresh, so values moved but not applied are dropped.
    inputFields = Node()->GetAllInChildren<InputField>();
    sliders = Node()->GetAllInChildren<Slider>();
    dropdowns = Node()->GetAllInChildren<Dropdown>();
    GetData();
}

// A row named "MineDamage" finds "MineDamageSlider"; the match is exact, including case.
Ref<Slider> DevMenuTab::FindSlider(const std::string& widget) const { return Named(sliders, widget + "Slider"); }

Ref<Dropdown> DevMenuTab::FindDropdown(const std::string& widget) const {
    return Named(dropdowns, widget + "Dropdown");
}

void DevMenuTab::SetDisplay(const std::string& widget, float value) {
    UIHelper::FindAndSetTextField(Node(), widget + "Display", FormatNumber(value));
}

// Needs the widget lists from OnEnable, and a widget in the tab for each row except ShownOnly
// ones, which have no field to read.
void DevMenuTab::GetData() {
    for (const Setting& setting : Settings()) {
        const std::string& name = setting.widget;
        std::visit(Overloaded{
                       [&](float* field) {
                           FindSlider(name)->SetValue(*field);
                           SetDisplay(name, *field);
                       },
                       [&](int32_t* field) {
                           // The slider works in float, which holds whole numbers exactly up to
                           // 16,777,216.
                           FindSlider(name)->SetValue(static_cast<float>(*field));
                           SetDisplay(name, static_cast<float>(*field));
                       },
                       [&](bool* field) {
                           Utilities::Extensions::FindInAllChildren(Node(), name)->Get<Toggle>()->SetOn(*field);
                       },
                       [&](const Choice& field) { FindDropdown(name)->SetValue(field.get()); },
                       [](ShownOnly) {},
                   },
                   setting.field);
    }
}

// Writes every bound field, moved or not, so a field that changed elsewhere since the tab was
// shown goes back to what its widget holds.
void DevMenuTab::SetData() {
    for (const Setting& setting : Settings()) {
        const std::string& name = setting.widget;
        std::visit(Overloaded{
                       [&](float* field) { *field = FindSlider(name)->Value(); },
                       [&](int32_t* field) { *field = ToInt(FindSlider(name)->Value()); },
                       [&](bool* field) {
                           *field = Utilities::Extensions::FindInAllChildren(Node(), name)->Get<Toggle>()->IsOn();
                       },
                       [&](const Choice& field) { field.set(FindDropdown(name)->Value()); },
                       [](ShownOnly) {},
                   },
                   setting.field);
    }
    // Comes after the loop, so one save per tab covers all its rows.
    SceneSettings::Instance()->DoSave();
}

void DevMenuTab::UpdateSliderDisplays() {
    for (const Setting& setting : Settings()) {
        // Toggles and drop-downs have no value text. ShownOnly rows get theirs here alone, as
        // GetData passes over them.
        const bool onSlider = std::holds_alternative<float*>(setting.field) ||
                              std::holds_alternative<int32_t*>(setting.field) ||
                              std::holds_alternative<ShownOnly>(setting.field);
        if (!onSlider) continue;
        if (const Ref<Slider> slider = FindSlider(setting.widget)) SetDisplay(setting.widget, slider->Value());
    }
}

DEFINE_TYPE(DevMenuTabManager) {
    OPERATION(InvokeSettingsApplied);
    OPERATION(ClearSaveData);
    OPERATION(CloseMenu);
    OPERATION(ToggleMenu);
}

void DevMenuTabManager::InvokeSettingsApplied() { SettingsApplied->Raise(); }

void DevMenuTabManager::ClearSaveData() { Managers::SaveManager::ClearAllData(true); }

void DevMenuTabManager::CloseMenu() { Node()->Destroy(); }

// An open menu is closed before the tuning is looked at, so closing works in any scene. Opening
// needs the tuning, because the tabs' rows point into it and SetData saves through it.
void DevMenuTabManager::ToggleMenu() {
    if (InstanceExists()) return Instance()->CloseMenu();
    if (!SceneSettings::Instance()) return Log::Info("This scene has no tuning for the developer menu");
    Instantiate(Template::Find(MenuTemplate));
}
