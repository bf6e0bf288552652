#pragma once

#include <ostream>

class Playtest;
class Window;

/// Times every frame of a play, scene by scene: the game's step, its drawing, and how much of both the graphics driver
/// took, with the frames that wrote a save and the memory in use. Each scene's line is written when the play leaves it,
/// and nothing more is kept of it, so that a long play measures the game's memory rather than this log's.
class FrameLog {
public:
    enum class Drawing { None, Offscreen, Window };

    /// Hooks into the play's frames; a window, when given, must outlive the play.
    FrameLog(Playtest& play, Drawing drawing, Window* window, std::ostream& output);
    FrameLog(const FrameLog&) = delete;
    ~FrameLog();
    /// Ends the last scene's line, and sums up the whole play.
    void Finish();

private:
    struct Frame {
        double step = 0;
        double draw = 0;
        double driver = 0;
        /// Waiting for the local backend's answers, which only a stepped clock does.
        double backend = 0;
        bool saved = false;

        double Total() const { return step + draw; }
        /// What the game's own thread did outside the driver.
        double Own() const { return Total() - driver - backend; }
    };

    void Begin();
    void End(Window* window);
    bool SaveWritten();
    void ReportScene();

    Playtest& play;
    Drawing drawing;
    std::ostream& output;
    std::string scene;
    std::vector<Frame> frames;
    std::vector<double> sorted;
    double longestBefore = 0;
    std::string sceneBefore;
    size_t framesPlayed = 0;
    double launchSeconds = 0;
    double firstPicture = 0;
    double stepStart = 0;
    double driverAtStart = 0;
    double backendAtStart = 0;
    int saveWatch = -1;
};
