#pragma once

#include <ostream>

class Playtest;
class Window;

/// Times every frame of a play, scene by scene: the game's step, its drawing, and how much of both the graphics driver
/// took, with the frames that wrote a save and the memory in use.
class FrameLog {
public:
    enum class Drawing { None, Offscreen, Window };

    /// Hooks into the play's frames; a window, when given, must outlive the play.
    FrameLog(Playtest& play, Drawing drawing, Window* window);
    FrameLog(const FrameLog&) = delete;
    ~FrameLog();
    void Report(std::ostream& output) const;

private:
    struct Frame {
        double step = 0;
        double draw = 0;
        double driver = 0;
        bool saved = false;

        double Total() const { return step + draw; }
        /// What the game's own thread did outside the driver.
        double Own() const { return Total() - driver; }
    };
    /// The frames from one change of scene to the next.
    struct Visit {
        std::string scene;
        std::vector<Frame> frames;
        int64_t memoryAtEnd = 0;
    };

    void Begin();
    void End(Window* window);
    bool SaveWritten();
    void ReportVisit(const Visit& visit, const Visit* before, std::ostream& output) const;

    Playtest& play;
    Drawing drawing;
    std::vector<Visit> visits;
    double launchSeconds = 0;
    double firstPicture = 0;
    double stepStart = 0;
    double driverAtStart = 0;
    int saveWatch = -1;
};
