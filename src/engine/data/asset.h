#pragma once

#include "engine/data/type.h"

/// Data loaded from content/ by path: shared, mutable and alive for the whole run. Fields hold one by std::shared_ptr.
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

private:
    friend class AssetStore;
    std::string assetName;
    std::string assetPath;
    Location origin;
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
