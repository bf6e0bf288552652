#include "game/core/save/save_store.h"

#include "engine/base/log.h"
#include "engine/scene/fault.h"
#include "game/core/save/save_cipher.h"
#include "game/core/save/save_json.h"
#include "game/core/save/save_json_text.h"
#include "platform/services/crash_reports.h"
#include "platform/storage/config.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace SaveStore {
namespace {

PerRun<bool> encodeFiles{true};

std::filesystem::path FileOf(std::string_view identifier) { return platform::DataFolder::Save() / identifier; }

std::string Password() { return platform::Config::Get("savePassword"); }

}  // namespace

void SetEncoded(bool encoded) { encodeFiles = encoded; }

bool Exists(std::string_view identifier) { return std::filesystem::exists(FileOf(identifier)); }

void Write(std::string_view identifier, Reflection record) {
    Guarded("writing a save file", [&] {
        std::string text = SaveJson::Write(record);
        if (*encodeFiles) text = std::string(SaveJsonText::ByteOrderMark) + SaveCipher::Encode(text, Password());
        platform::WriteFile(FileOf(identifier), text);
    });
}

bool Read(std::string_view identifier, Reflection record) {
    std::optional<std::string> text = platform::ReadFile(FileOf(identifier));
    if (!text) return false;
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

void Delete(std::string_view identifier) { std::filesystem::remove(FileOf(identifier)); }

void DeleteAll() {
    for (const auto& entry : std::filesystem::directory_iterator(platform::DataFolder::Save())) {
        std::filesystem::remove_all(entry.path());
    }
    Cleared->Raise();
}

}  // namespace SaveStore
