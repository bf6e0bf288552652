#pragma once

#include <variant>

#include "engine/scene/component.h"

/// One row of the debug panel.
struct DebugOption {
    struct Number {
        std::function<float()> get;
        std::function<void(float)> set;
        float min = 0;
        float max = 1;
        bool whole = false;
    };
    struct Switch {
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    struct Choice {
        std::function<int32_t()> get;
        std::function<void(int32_t)> set;
        std::vector<std::string> names;
    };
    struct Line {
        std::function<std::string()> get;
        std::function<void(std::string)> set;
    };
    struct Action {
        std::function<void()> run;
    };

    /// Empty for the default group.
    std::string category;
    std::string label;
    std::variant<Number, Switch, Choice, Line, Action> control;
};

/// Shows a table of options, a tab to each category, and reads them again in every frame. F12 opens and closes it.
class DebugPanel : public Component, public HasInstance<DebugPanel> {
    DECLARE_TYPE(DebugPanel, Component);

public:
    /// For the rest of the run; without any options the panel does not open.
    static void AddOptions(std::vector<DebugOption> options);
    static void Open();
    /// Closes the panel and refuses to open it again in this run: for a device that may not have it.
    static void Remove();
    void Close();

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowCategory(const std::string& category);
    Ref<SceneNode> AddRow(const Template& kind, const std::string& label);
    void Add(const std::string& label, const DebugOption::Number& number);
    void Add(const std::string& label, const DebugOption::Switch& flag);
    void Add(const std::string& label, const DebugOption::Choice& choice);
    void Add(const std::string& label, const DebugOption::Line& line);
    void Add(const std::string& label, const DebugOption::Action& action);

    Ref<SceneNode> tabs;
    Ref<SceneNode> rows;
    Template tabTemplate, numberRow, switchRow, choiceRow, lineRow, actionRow;
    Event<> refresh;
};
