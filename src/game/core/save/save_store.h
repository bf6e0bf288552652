#pragma once

#include "engine/base/per_run.h"
#include "engine/data/type.h"
#include "engine/scene/event.h"

/// The encrypted files of the save folder, one for each record.
namespace SaveStore {

/// Raised after every file was deleted: whoever keeps saved state in memory forgets it here.
inline PerRun<Event<>> Cleared;

/// Off, files hold plain JSON.
void SetEncoded(bool encoded);
bool Exists(std::string_view identifier);
/// The file is written off the frame; a failed write is reported at the next call here, and leaves the old file.
void Write(std::string_view identifier, Reflection record);
/// Returns once every write asked for has reached the disk. Every reading call here does so first.
void Flush();
/// Fills `record` from its file; false when there is no file or it holds no record. Throws when it is unreadable.
bool Read(std::string_view identifier, Reflection record);
/// The same, but an unreadable file is reported and counts as missing; `record` may then be filled in part.
bool ReadIfSound(std::string_view identifier, Reflection record);
/// Tells crash reporting, and copies the file aside before anything overwrites it.
void ReportUnreadable(std::string_view identifier, const std::exception& error);
void Delete(std::string_view identifier);
void DeleteAll();

/// Null when the file is missing or unreadable.
template <class T>
std::shared_ptr<T> Load(std::string_view identifier) {
    auto record = std::make_shared<T>();
    return ReadIfSound(identifier, Reflect(*record)) ? record : nullptr;
}

}  // namespace SaveStore
