/*
 * Shows the average frame rate and the slowest frame in a label that is built from a template when
 * first wanted. Later calls only switch the node of that one instance on or off.
 */
#include "platform/services/frame_rate_monitor.h"

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace platform {

/// Writes the frame rate and the longest frame of each interval into a label.
class FrameRateReadout : public Component, public HasInstance<FrameRateReadout> {
    DECLARE_TYPE(FrameRateReadout, Component);

    void OnCreate() override {
        BecomeInstance();
        Node()->KeepAcrossScenes();
    }

    // Unscaled time keeps the figures true when the game is slowed or paused. For example, 30
    // frames in 0.5 seconds with a longest of 0.02 read "60 fps, slowest 20 ms".
    void OnFrame() override {
        ++frames;
        elapsed += Time::UnscaledDelta();
        longest = std::max(longest, Time::UnscaledDelta());
        if (elapsed < intervalSeconds) return;
        label->text = fmt::format("{:.0f} fps, slowest {:.0f} ms", frames / elapsed, longest * 1000);
        frames = elapsed = longest = 0;
    }

    Ref<Text> label;
    float intervalSeconds = 0.5f;
    float frames = 0, elapsed = 0, longest = 0;
};

DEFINE_TYPE(FrameRateReadout) {
    FIELD(label).Required();
    FIELD(intervalSeconds);
}

// Hiding a readout that was never made does nothing.
void FrameRateMonitor::SetVisible(bool visible) {
    if (const auto readout = FrameRateReadout::Instance())
        readout->Node()->SetActive(visible);
    else if (visible)
        Instantiate(Template::Find("platform/FrameRateMonitor"));
}

}  // namespace platform
