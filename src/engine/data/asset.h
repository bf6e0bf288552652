#pragma once

#include "engine/data/type.h"

/// Data loaded from content/ by path: shared and mutable. Fields hold one by std::shared_ptr; one that nothing holds
/// any more goes at the next scene change, and is made again from its content when it is next asked for.
class Asset : public Object {
    DECLARE_TYPE(Asset, Object);

public:
    /// The last part of its path; empty for one that was written in place or made by code.
    const std::string& AssetName() const { return assetName; }
    const std::string& AssetPath() const { return assetPath; }
    Location Origin() const { return origin; }
    /// Changes whenever what content says of this asset does, not counting the assets that it names.
    uint64_t ContentHash() const { return contentHash; }

protected:
    /// Runs once its fields are read; throws ContentError to refuse them.
    virtual void OnLoaded() {}
    /// Runs at each scene change while it is kept: lets go of what it made for users that have gone.
    virtual void OnScenesChanged() {}

private:
    friend class AssetStore;
    std::string assetName;
    std::string assetPath;
    /// What the store finds it by; empty for one that is made anew wherever it is written.
    std::string storeKey;
    Location origin;
    /// What its fields held once loaded, where the store checks its releases.
    uint64_t loadedState = 0;
    bool isSpared = false;
    uint64_t contentHash = 0;
};

/// Paths start below content/ and have no ending: "ScriptObjects/Levels/LevelData". Bad content throws ContentError.
namespace Assets {
SharedRecord Load(std::string_view path, const Type& type);
std::vector<SharedRecord> LoadAll(std::string_view folder, const Type& type);

/// Null when there is no asset of that type there; a path from outside can never leave the content.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return Load(path, TypeOf<T>()).template As<T>();
}

/// Every T in a folder and those below it, ordered by path.
template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const SharedRecord& asset : LoadAll(folder, TypeOf<T>())) assets.push_back(asset.As<T>());
    return assets;
}
}  // namespace Assets
