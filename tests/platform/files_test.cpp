/*
 * Checks that replacing a file is all or nothing, by making each system call of WriteFile fail or
 * end the process in turn. StepsTroubledAt wraps the real calls and counts them across all four
 * kinds, so one number picks the point of trouble.
 */
#include "platform/storage/files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apps/common/folders.h"

namespace platform {
namespace {

/// The real steps, writing four bytes at a time, with `trouble` in place of the call with that number.
WriteSteps StepsTroubledAt(int callNumber, const std::function<int()>& trouble) {
    // Shared because each lambda copies its captures; separate counters would number every kind of
    // call on its own.
    auto calls = std::make_shared<int>(0);
    const auto due = [calls, callNumber] { return (*calls)++ == callNumber; };
    const WriteSteps& real = WriteSteps::Real();
    return {[=](const char* path) { return due() ? trouble() : real.open(path); },
            [=](int file, const void* bytes, size_t size) {
                return due() ? trouble() : real.write(file, bytes, std::min<size_t>(size, 4));
            },
            [=](int file) { return due() ? trouble() : real.sync(file); },
            [=](const char* from, const char* to) { return due() ? trouble() : real.rename(from, to); }};
}

// Open, three writes, sync and rename.
constexpr int CallsPerWrite = 6;
// Twelve bytes, which at four per call makes the three writes counted above.
constexpr const char* NewText = "the new file";

TEST(Files, AFailureAtAnyStepIsReportedAndLeavesOnlyTheOldFile) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "save";
    WriteFile(file, "old");
    const auto diskFull = [] {
        errno = ENOSPC;
        return -1;
    };
    // Step 0 is the open, 1 to 3 the writes, 4 the sync and 5 the rename.
    for (int step = 0; step < CallsPerWrite; ++step) {
        EXPECT_THROW(WriteFile(file, NewText, StepsTroubledAt(step, diskFull)), std::system_error) << step;
        EXPECT_EQ(ReadFile(file), "old") << step;
        // One entry means that the failed attempt left no partial file beside the old one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << step;
    }
    // Trouble at number 6 is never reached if the count is right, so this write must succeed; a
    // seventh call would fail here.
    WriteFile(file, NewText, StepsTroubledAt(CallsPerWrite, diskFull));
    EXPECT_EQ(ReadFile(file), NewText);
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
}

TEST(Files, StoppingDeadAtAnyStepLeavesTheOldFileAndDoesNotHinderTheNextWrite) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "save";
    for (int step = 0; step < CallsPerWrite; ++step) {
        WriteFile(file, "old");
        const pid_t child = fork();
        // _exit ends the child without destructors or handlers, so whatever it had written stays
        // in the folder for the next round's WriteFile to cope with.
        if (child == 0) WriteFile(file, NewText, StepsTroubledAt(step, []() -> int { _exit(0); }));
        waitpid(child, nullptr, 0);
        EXPECT_EQ(ReadFile(file), "old") << step;
    }
}

TEST(Files, AMissingFileDiffersFromAnUnreadableOne) {
    const TemporaryFolder folder;
    EXPECT_EQ(ReadFile(folder.Path() / "absent"), std::nullopt);
    EXPECT_THROW(ReadFile(folder.Path()), std::system_error);
}

}  // namespace
}  // namespace platform
