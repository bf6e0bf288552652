#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

/// Encrypts and writes save files on a thread of its own, one after another in the order asked, so that no frame
/// waits for the disk. Each write is as safe as one made in the frame: temporary file, checked write, fsync, rename.
class SaveWriter {
public:
    SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    /// Finishes every write asked for first.
    ~SaveWriter();

    /// Without a password the text is written as it is.
    void Write(std::filesystem::path file, std::string text, std::optional<std::string> password);
    /// Returns once every write asked for so far has ended.
    void Flush();
    /// What went wrong in the writes that have ended since the last call.
    std::vector<std::string> TakeFailures();

private:
    struct Job {
        std::filesystem::path file;
        std::string text;
        std::optional<std::string> password;
    };

    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs;
    std::vector<std::string> failures;
    bool writing = false;
    bool stopping = false;
    std::thread thread;
};
