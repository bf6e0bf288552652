/*
 * Adds the commands that steer the play itself: they include scripts, allow errors, shape the
 * launch, restart the game, open scenes and wait. Those with Needs::Nothing run without launching
 * the game, so options set ahead of the first command that needs it reach the first launch. The
 * waits hand a condition to Playtest::WaitUntil, which steps frames until it holds.
 */
#include "apps/playtest/playtest.h"
#include "engine/scene/scenes.h"

PLAY_COMMAND("include", Needs::Nothing) { play.RunFile(play.BesideScript(words.Text(0))); }

PLAY_COMMAND("allow", Needs::Nothing) { play.Allow(words.Text(0)); }

// These three shape the next launch.
PLAY_COMMAND("overlay", Needs::Nothing) { play.options.contentFolders.push_back(play.BesideScript(words.Text(0))); }
PLAY_COMMAND("start", Needs::Nothing) { play.options.firstScene = words.Text(0); }
PLAY_COMMAND("staff", Needs::Nothing) { play.options.staff = true; }

PLAY_COMMAND("restart") {
    play.Stop(true);
    play.Launch();
}

PLAY_COMMAND("kill") {
    play.Stop(false);
    play.Launch();
}

PLAY_COMMAND("open") {
    const auto load = Scenes::Load(words.Text(0));
    play.WaitUntil([&] { return load->IsDone(); }, Playtest::DefaultLimit, "the scene to load");
}

PLAY_COMMAND("wait") { play.Wait(words.Number(0)); }

PLAY_COMMAND("wait scene") {
    const std::string& name = words.Text(0);
    play.WaitUntil([&] { return Scenes::IsLoaded(name); }, words.NumberOr(1, Playtest::DefaultLimit),
                   "the scene " + name);
}

PLAY_COMMAND("wait log") {
    const std::string& text = words.Text(0);
    // A line found is used up, so a second wait for the same text needs a new line.
    play.WaitUntil([&] { return play.FindInLog(text); }, words.NumberOr(1, Playtest::DefaultLimit),
                   "that line in the log");
}

PLAY_COMMAND("wait object") {
    const std::string& name = words.Text(0);
    // An inactive node ends the descent, so a match must have active nodes all the way up. The
    // type is spelt out because the lambda calls itself.
    const std::function<bool(Ref<SceneNode>)> showsIt = [&](Ref<SceneNode> node) {
        return node->IsActive() && (node->Name() == name || std::ranges::any_of(node->Children(), showsIt));
    };
    play.WaitUntil([&] { return std::ranges::any_of(Scenes::Roots(), showsIt); },
                   words.NumberOr(1, Playtest::DefaultLimit), "an active node named " + name);
}
