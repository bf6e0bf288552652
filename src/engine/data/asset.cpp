/*
 * Passes loads on to the run's AssetStore, and for a folder picks out the documents of a fitting
 * type.
 */
#include "engine/data/asset.h"

#include "engine/data/asset_store.h"
#include "engine/data/content_files.h"
#include "engine/data/parameters.h"

DEFINE_TYPE(Asset) {}

namespace Assets {
SharedRecord Load(std::string_view path, const Type& type) { return AssetStore::Instance().Load(path, type); }

std::vector<SharedRecord> LoadAll(std::string_view folder, const Type& type) {
    std::vector<SharedRecord> assets;
    for (const std::string& path : ContentFiles::List(folder)) {
        const Type* actual = AssetStore::TypeOfDocument(path);
        // Documents that require parameters are passed over, since a load by path has none to
        // give.
        if (!actual || !actual->IsA(type) || Parameters::AreRequiredBy(*ContentFiles::Find(path))) continue;
        assets.push_back(Load(path, *actual));
    }
    return assets;
}
}  // namespace Assets
