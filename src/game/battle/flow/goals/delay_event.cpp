#include "engine/scene/component.h"

/// Runs what content wired to it, some time after the scene starts.
class DelayEvent : public Component {
    DECLARE_TYPE(DelayEvent, Component);

    void OnStart() override { CallAfter(delay, &DelayEvent::InvokeEvents); }
    void InvokeEvents() { events.Raise(); }

    float delay = 0;
    Binding<> events;
};

DEFINE_TYPE(DelayEvent) {
    FIELD(delay);
    FIELD(events);
}
