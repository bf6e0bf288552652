/*
 * Plays a list of gestures against a real game window and reports how far they got. The gestures
 * run as a routine inside the game, which makes one, polls each time it resumes until it has
 * arrived, and then moves on, while the window's own loop keeps the game going.
 */
#include "support/window_gestures.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/window.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas.h"

void Xdotool(const std::string& arguments) { EXPECT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments; }

// The anchored pattern matches the exact title that PlayInWindow gives its window.
void ToWindow(const std::string& arguments) { Xdotool("search --name '^Ashfall$' " + arguments); }

namespace {

// Takes the gestures by value so that the coroutine keeps its own copy across suspensions;
// `arrived` must outlive it.
Routine Make(std::vector<Gesture> gestures, GesturePace pace, std::string* arrived) {
    for (const Gesture& gesture : gestures) {
        gesture.make();
        const double limit = Time::RealNow() + pace.limitSeconds;
        co_await Until([&] { return gesture.hasArrived() || Time::RealNow() > limit; });
        if (Time::RealNow() > limit) {
            ADD_FAILURE() << gesture.name << " did not arrive " << pace.describe();
            break;
        }
        *arrived = gesture.name;
        co_await RealSeconds(pace.readSeconds);
    }
    // Reached after a failure too, so that the window's loop ends either way.
    Application::RequestQuit();
}

}  // namespace

std::string PlayInWindow(LaunchOptions options, const std::function<std::vector<Gesture>()>& gestures,
                         const GesturePace& pace) {
    options.stepped = false;
    Window window("Ashfall", options);
    Application application(options);

    const Ref<SceneNode> node = SceneNode::Create("Person");
    node->KeepAcrossScenes();
    std::string arrived;
    node->Add<CanvasGroup>()->StartRoutine(Make(gestures(), pace, &arrived));
    window.Run(application);
    application.Quit();
    return arrived;
}
