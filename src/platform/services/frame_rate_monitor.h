#pragma once

/// A readout of the frame rate and the slowest recent frame, over everything else.
namespace platform::FrameRateMonitor {
void SetVisible(bool visible);
}
