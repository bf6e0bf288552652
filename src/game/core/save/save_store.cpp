/*
 * Keeps each record in a file named after its identifier. A write turns the record into text and
 * queues it for a writer that is made on first use, while reads, existence checks and deletions
 * first wait until the queue is done. Failures on the writer's thread are collected there and
 * reported by a later write or flush.
 */
#include "game/core/save/save_store.h"

#include "engine/base/log.h"
#include "engine/scene/fault.h"
#include "game/core/save/save_cipher.h"
#include "game/core/save/save_json.h"
#include "game/core/save/save_json_text.h"
#include "game/core/save/save_writer.h"
#include "platform/services/crash_reports.h"
#include "platform/storage/config.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace SaveStore {
namespace {

PerRun<bool> encodeFiles{true};
/// Made at the first write of a run; the run's end waits for the writes that it still has.
PerRun<std::optional<SaveWriter>> writer;

std::filesystem::path FileOf(std::string_view identifier) { return platform::DataFolder::Save() / identifier; }

std::string Password() { return platform::Config::Get("savePassword"); }

// Needs an existing writer, which both callers make sure of. Taking the failures empties the list,
// so each is reported once.
void ReportFailedWrites() {
    for (const std::string& failure : (*writer)->TakeFailures()) {
        ReportFault("writing a save file", std::runtime_error(failure));
    }
}

}  // namespace

void SetEncoded(bool encoded) { encodeFiles = encoded; }

void Flush() {
    if (!*writer) return;
    (*writer)->Flush();
    ReportFailedWrites();
}

bool Exists(std::string_view identifier) {
    Flush();
    return std::filesystem::exists(FileOf(identifier));
}

void Write(std::string_view identifier, Reflection record) {
    // The text and the choice of encoding are settled before the job is queued, so later changes
    // to the record or the setting do not reach it.
    Guarded("writing a save file", [&] {
        if (!*writer) writer->emplace();
        ReportFailedWrites();
        (*writer)->Write(FileOf(identifier), SaveJson::Write(record),
                         *encodeFiles ? std::optional(Password()) : std::nullopt);
    });
}

bool Read(std::string_view identifier, Reflection record) {
    Flush();
    std::optional<std::string> text = platform::ReadFile(FileOf(identifier));
    if (!text) return false;
    // The setting decides, not the content, so a file must be read under the setting it was
    // written with. The mark stands outside the encoded text and has to come off first.
    if (*encodeFiles) text = SaveCipher::Decode(SaveJsonText::WithoutByteOrderMark(*text), Password());
    return SaveJson::Read(*text, record);
}

bool ReadIfSound(std::string_view identifier, Reflection record) {
    try {
        return Read(identifier, record);
    } catch (const std::exception& error) {
        ReportUnreadable(identifier, error);
        return false;
    }
}

void ReportUnreadable(std::string_view identifier, const std::exception& error) {
    Log::Warning("The save file {} is unreadable: {}", identifier, error.what());
    platform::CrashReports::Record(error);
    platform::DataFolder::SetAside(FileOf(identifier));
}

void Delete(std::string_view identifier) {
    Flush();
    std::filesystem::remove(FileOf(identifier));
}

void DeleteAll() {
    // A write still in the queue would otherwise bring its file back after the deletion.
    Flush();
    for (const auto& entry : std::filesystem::directory_iterator(platform::DataFolder::Save())) {
        std::filesystem::remove_all(entry.path());
    }
    Cleared->Raise();
}

}  // namespace SaveStore
