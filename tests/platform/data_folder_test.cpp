/*
 * Checks that a data folder serves one running game at a time, by taking and releasing a lock on
 * the folder as a second game would.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include "engine/scene/phase.h"
#include "platform/storage/descriptor.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace platform {
namespace {

using DataFolderTest = EngineTest;

TEST_F(DataFolderTest, ASecondGameIsRefusedUntilTheFirstHasGone) {
    // flock locks belong to the open file description, so this separate open competes with the
    // game even within one process.
    const Descriptor otherGame(open(dataFolder.Path().c_str(), O_RDONLY));
    ASSERT_EQ(flock(otherGame.number, LOCK_EX | LOCK_NB), 0);
    EXPECT_THAT([] { RunPhase(Phase::Prepare); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));

    flock(otherGame.number, LOCK_UN);
    RunPhase(Phase::Prepare);
    EXPECT_NE(flock(otherGame.number, LOCK_EX | LOCK_NB), 0);
    Log::Info("Holding the line");
    KillAndRelaunch();
    EXPECT_EQ(flock(otherGame.number, LOCK_EX | LOCK_NB), 0);
    EXPECT_THAT(ReadFile(DataFolder::Logs() / "ashfall.log").value(), testing::HasSubstr("Holding the line"));
}

}  // namespace
}  // namespace platform
