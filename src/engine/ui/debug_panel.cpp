/*
 * Builds tabs and rows from a table of options and ties each row to its option's get and set
 * functions. The tabs are made once, when the panel is created, while the rows are made again
 * whenever a tab goes on, through the toggle's onChanged and ShowCategory. Input in a control
 * calls set; in the other direction, OnFrame raises refresh, and the rows write get into their
 * controls with the silent setters, so that reading back does not call set.
 */
#include "engine/ui/debug_panel.h"

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/scene/phase.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"

namespace {
PerRun<std::vector<DebugOption>> table;
PerRun<bool> removed;
}  // namespace

DEFINE_TYPE(DebugPanel) {
    FIELD(tabs).Required();
    FIELD(rows).Required();
    FIELD(tabTemplate).Required();
    FIELD(numberRow).Required();
    FIELD(switchRow).Required();
    FIELD(choiceRow).Required();
    FIELD(lineRow).Required();
    FIELD(actionRow).Required();
    OPERATION(Close);
}

void DebugPanel::AddOptions(std::vector<DebugOption> options) {
    for (DebugOption& option : options) {
        // Filled in before storing, so that tabs and rows compare the same name.
        if (option.category.empty()) option.category = "General";
        table->push_back(std::move(option));
    }
}

void DebugPanel::Open() {
    // Does nothing while a panel is open, while the table is empty or after Remove.
    if (!Instance() && !table->empty() && !*removed) Instantiate(Template::Find("ui/DebugPanel"))->KeepAcrossScenes();
}

void DebugPanel::Close() { Node()->Destroy(); }

void DebugPanel::Remove() {
    removed = true;
    if (Instance()) Instance()->Close();
}

ON_PHASE(Pointer, 2) {
    if (!Input::WasPressed(Key::F12)) return;
    DebugPanel::Instance() ? DebugPanel::Instance()->Close() : DebugPanel::Open();
}

void DebugPanel::OnCreate() {
    BecomeInstance();
    std::set<std::string> listed;
    for (const DebugOption& option : *table) {
        // The insertion fails for a name already listed, so each category gets one tab, in the
        // order of first appearance.
        if (!listed.insert(option.category).second) continue;
        const Ref<SceneNode> tab = Instantiate(tabTemplate, tabs);
        for (const Ref<Text>& label : tab->GetAllInChildren<Text>(Inactive::Include)) label->text = option.category;
        // The category is copied, since the table may move its options when more are added.
        tab->Get<Toggle>()->onChanged.Subscribe(this, [this, category = option.category](bool on) {
            if (on) ShowCategory(category);
        });
        // Follows the subscription, so that switching on the first tab already fills the rows. The
        // template must start switched off, or this would change nothing and raise nothing.
        tab->Get<Toggle>()->SetOn(listed.size() == 1);
    }
}

void DebugPanel::OnFrame() { refresh.Raise(); }

void DebugPanel::ShowCategory(const std::string& category) {
    for (const Ref<SceneNode>& row : rows->Children()) row->Destroy();
    for (const DebugOption& option : *table) {
        if (option.category != category) continue;
        // The variant's current alternative picks the overload, so a new kind of option needs its
        // own Add to compile.
        std::visit([&](const auto& control) { Add(option.label, control); }, option.control);
    }
}

Ref<SceneNode> DebugPanel::AddRow(const Template& kind, const std::string& label) {
    const Ref<SceneNode> row = Instantiate(kind, rows);
    row->SetName(label);
    row->GetInChildren<Text>()->text = label;
    return row;
}

void DebugPanel::Add(const std::string& label, const DebugOption::Number& number) {
    const Ref<SceneNode> row = AddRow(numberRow, label);
    const Ref<Slider> slider = row->GetInChildren<Slider>();
    const Ref<InputField> digits = row->GetInChildren<InputField>();
    slider->wholeNumbers = number.whole;
    // Set before onChanged is subscribed, so that clamping the template's value does not reach the
    // option.
    slider->SetRange(number.min, number.max);
    slider->onChanged.Subscribe(this, number.set);
    digits->onEditEnded.Subscribe(this, [slider](const std::string& typed) {
        // Goes through the slider, which clamps the number and passes it to set. Text that does
        // not parse sets nothing, and a refresh replaces it once the field has lost the focus.
        if (const auto parsed = ParseNumber(typed)) slider->SetValue(static_cast<float>(*parsed));
    });
    // Subscribed with the row and not the panel, as ShowCategory destroys the row while the panel
    // lives on.
    refresh.Subscribe(row, [slider, digits, get = number.get] {
        slider->SetValueSilently(get());
        // Rounds to two decimals: 1.23456 becomes 123.456, 123 and then 1.23. A focused field is
        // left alone, or each frame would overwrite the typing.
        if (!digits->IsFocused()) digits->SetValueSilently(FormatNumber(std::round(get() * 100) / 100));
    });
}

void DebugPanel::Add(const std::string& label, const DebugOption::Switch& flag) {
    const Ref<Toggle> toggle = AddRow(switchRow, label)->GetInChildren<Toggle>();
    toggle->onChanged.Subscribe(this, flag.set);
    refresh.Subscribe(toggle, [toggle, get = flag.get] { toggle->SetOnSilently(get()); });
}

void DebugPanel::Add(const std::string& label, const DebugOption::Choice& choice) {
    const Ref<Dropdown> dropdown = AddRow(choiceRow, label)->GetInChildren<Dropdown>();
    dropdown->options = choice.names;
    dropdown->onChanged.Subscribe(this, choice.set);
    refresh.Subscribe(dropdown, [dropdown, get = choice.get] { dropdown->SetValueSilently(get()); });
}

void DebugPanel::Add(const std::string& label, const DebugOption::Line& line) {
    const Ref<InputField> field = AddRow(lineRow, label)->GetInChildren<InputField>();
    field->onEditEnded.Subscribe(this, line.set);
    refresh.Subscribe(field, [field, get = line.get] {
        if (!field->IsFocused()) field->SetValueSilently(get());
    });
}

void DebugPanel::Add(const std::string& label, const DebugOption::Action& action) {
    // The button is looked up on the row itself, so the template needs it on its top node. An
    // action has no value to refresh.
    AddRow(actionRow, label)->Get<Button>()->onClick.Subscribe(this, action.run);
}
