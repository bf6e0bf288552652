/*
 * Hands jobs through a locked queue to a single thread, which encodes those with a password and
 * writes them in turn. One condition variable serves both sides: it wakes the thread for a job or
 * the end, and Flush when a job has ended.
 */
#include "game/core/save/save_writer.h"

#include "engine/base/log.h"
#include "game/core/save/save_cipher.h"
#include "game/core/save/save_json_text.h"
#include "platform/storage/files.h"

// The thread is declared as the last member, so all that Run uses exists before it starts.
SaveWriter::SaveWriter() : thread([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
    // The run is ending, so nothing remains to tell but the log.
    for (const std::string& failure : failures) Log::Error("Exception in writing a save file: {}", failure);
}

void SaveWriter::Write(std::filesystem::path file, std::string text, std::optional<std::string> password) {
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back({std::move(file), std::move(text), std::move(password)});
    }
    changed.notify_all();
}

void SaveWriter::Flush() {
    std::unique_lock lock(mutex);
    // An empty queue is not enough, since a job leaves it before it is written.
    changed.wait(lock, [this] { return jobs.empty() && !writing; });
}

std::vector<std::string> SaveWriter::TakeFailures() {
    const std::scoped_lock lock(mutex);
    return std::exchange(failures, {});
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !jobs.empty(); });
        // Reached with no jobs only when stopping, so whatever is queued is still written first.
        if (jobs.empty()) return;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        writing = true;
        lock.unlock();
        std::optional<std::string> failure;
        try {
            if (job.password)
                job.text = std::string(SaveJsonText::ByteOrderMark) + SaveCipher::Encode(job.text, *job.password);
            platform::WriteFile(job.file, job.text);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        lock.lock();
        // Stored before `writing` is cleared under the same lock, so whoever returns from Flush
        // finds the failure.
        if (failure) failures.push_back(std::move(*failure));
        writing = false;
        changed.notify_all();
    }
}
