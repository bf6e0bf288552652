#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/application.h"

/// Something that a person does to a real window, through xdotool, and how the game shows that it arrived.
struct Gesture {
    std::string name;
    std::function<void()> make;
    std::function<bool()> hasArrived;
};

/// Runs xdotool with these arguments, and fails the test when it fails.
void Xdotool(const std::string& arguments);
/// The same, aimed at the game's window: `%1` in the arguments is the window.
void ToWindow(const std::string& arguments);

/// How a run of gestures is paced.
struct GesturePace {
    double limitSeconds = 20;                                              // for each gesture to arrive
    float readSeconds = 0.1f;                                              // after one arrives, before the next
    std::function<std::string()> describe = [] { return std::string(); };  // what a failure also says
};

/// Opens a real window on these options, makes the gestures one after the other, each once the one before has arrived,
/// and quits when all have or one has not within its limit (a test failure). Gives the name of the last that arrived.
/// `gestures` is called once the game runs.
std::string PlayInWindow(LaunchOptions options, const std::function<std::vector<Gesture>()>& gestures,
                         const GesturePace& pace);
