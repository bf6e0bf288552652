#pragma once

#include "engine/data/asset.h"

/// Makes each asset of a run once, from its document or from what a field wrote in place.
class AssetStore {
public:
    static AssetStore& Instance();
    ~AssetStore();

    SharedRecord Load(std::string_view path, const Type& wanted);
    /// What a field names or writes in place; throws when there is no such asset.
    SharedRecord Read(const Value& written, const Type& wanted);
    /// The type that a document says it is, or that its folder implies; null for other documents.
    static const Type* TypeOfDocument(const std::string& path);

    /// Every asset made so far, for the content check.
    const std::vector<SharedRecord>& All() const { return made; }

private:
    SharedRecord Make(const Type& type, const Value& fields, const std::string& key, const std::string& path);

    std::map<std::string, SharedRecord, std::less<>> byKey;
    std::vector<SharedRecord> made;
};
