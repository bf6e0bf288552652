#pragma once

#include "engine/scene/component.h"

/// Writes each of its callbacks into a journal, as "Node.callback", and then does what the test asks of it.
class Probe : public Component {
    DECLARE_TYPE(Probe, Component);

public:
    static inline PerRun<std::vector<std::string>> journal;
    /// By journal entry.
    static inline PerRun<std::map<std::string, std::function<void(Probe&)>>> reactions;

    /// The entries so far, apart by blanks; the journal starts afresh.
    static std::string TakeJournal();
    void Note(const std::string& what);

    int32_t number = 0;
    std::vector<Ref<SceneNode>> nodes;
    Ref<Probe> other;
    Template part;
    Binding<std::string> onSignal;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocusChanged(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }
};

/// A probe that is created before the others and started after them.
class OrderedProbe : public Probe {
    DECLARE_TYPE(OrderedProbe, Probe);
};
