/*
 * Runs short scripts through the playtest driver on a content folder with a single scene, and
 * compares all that comes out, printed lines first and the failure's text after them, with the
 * expected text.
 */
#include "apps/playtest/playtest.h"

#include <fstream>

#include "support/engine_test.h"

namespace {
/// What a script prints, then why it failed.
std::string Outcome(std::string_view script) {
    const TemporaryFolder folder;
    create_directories(folder.Path() / "content/scenes");
    // The Probe's list points back at its own node, so nodes[0].name is Gate. The unnamed stream
    // closes at the end of this statement, so the scene is on disk before the game starts.
    std::ofstream(folder.Path() / "content/scenes/Yard.yaml") << "- {name: Gate, Probe: {number: 4, nodes: [Gate]}}";
    std::ostringstream output;
    Log::ShowInTerminal(std::nullopt);
    Playtest play({.contentFolders = {folder.Path() / "content"}, .dataFolder = folder.Path(), .bare = true}, 60,
                  output);
    try {
        // The scene is opened on a line of its own, so a case's first line is reported as
        // script:2.
        play.RunScript(fmt::format("open Yard\n{}", script));
    } catch (const PlayFailure& failure) {
        output << failure.what();
    }
    return output.str();
}

TEST(PlaytestDriver, PassesWhatHoldsAndNamesTheLineOfWhatDoesNot) {
    // An empty outcome means that the script passed and printed nothing. Opening Nowhere fails by
    // the error in the log, and passes once that error is allowed.
    const std::pair<const char*, const char*> cases[] = {
        {"expect Probe.number == 4 # a comment\nexpect Probe.nodes.size > 0\nwait object Gate", ""},
        {"set Gate:Probe.number 5\nprint Probe.number\nprint Probe.nodes[0].name",
         "Probe.number = 5\nProbe.nodes[0].name = Gate\n"},
        {"expect Probe.number < 4", "script:2: expect Probe.number < 4\nProbe.number is 4"},
        {"expect Probe.nuber != 1", "script:2: expect Probe.nuber != 1\nProbe.nuber leads to no field"},
        {"call Gate:SetActive false\nwait object Gate 1",
         "script:3: wait object Gate 1\nwaited 1 s for an active node named Gate"},
        {"open Nowhere", "script:2: open Nowhere\nerror in the log: There is no scene \"Nowhere\""},
        {"allow \"no scene\"\nopen Nowhere\nwait log \"Nowhere\"", ""},
        {"dance", "script:2: dance\nthere is no such command"},
    };
    for (const auto& [script, outcome] : cases) EXPECT_EQ(Outcome(script), outcome);
}
}  // namespace
