#pragma once

#include <functional>
#include <string>

#include "engine/data/object.h"

/// Scenes that the backend's catalogue marks as remote; once downloaded they load like any other. Callbacks run in a
/// later frame.
namespace platform::ContentPacks {
/// How far the running download has come; all zero when there is none.
struct DownloadStatus {
    /// From 0 to 1.
    float Completion() const {
        return totalBytes > 0 ? static_cast<float>(downloadedBytes) / static_cast<float>(totalBytes) : 0;
    }

    int64_t totalBytes = 0, downloadedBytes = 0;
};

/// `updates` counts the catalogues that differ from the device's.
void CheckCatalogue(Owner owner, std::function<void(bool succeeded, int32_t updates)> done);
/// Adopts the catalogue found by the last check, and drops the cached packs that it no longer lists.
void UpdateCatalogue(Owner owner, std::function<void(bool succeeded)> done);
/// Whether the scene is shipped or in the catalogue.
bool HasScene(const std::string& key);

void MeasureDownload(const std::string& key, Owner owner, std::function<void(int64_t bytesNeeded)> done);
void Download(const std::string& key, Owner owner, std::function<void(bool succeeded)> done);
DownloadStatus Status();
void ClearCache(const std::string& key);
}  // namespace platform::ContentPacks
