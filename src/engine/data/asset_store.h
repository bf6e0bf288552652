#pragma once

#include "engine/data/asset.h"

/// Makes each asset of a run once, from its document or from what a field wrote in place.
class AssetStore {
public:
    /// For tests: an asset that is let go with fields changed since its load is an error in the log when it can be
    /// asked for again, since whoever changed it would then not find the change.
    static inline bool checksReleases = false;

    static AssetStore& Instance();
    ~AssetStore();

    SharedRecord Load(std::string_view path, const Type& wanted);
    /// What a field names or writes in place; throws when there is no such asset.
    SharedRecord Read(const Value& written, const Type& wanted);
    /// The type that a document says it is, or that its folder implies; null for other documents.
    static const Type* TypeOfDocument(const std::string& path);

    /// Every asset made so far and still kept, for the content check.
    const std::vector<SharedRecord>& All() const { return made; }
    /// Lets go of every asset that nothing outside the store holds, and then of those that only they held; returns how
    /// many went. An asset that was changed since its load but is no longer held shows nothing of the change to anyone.
    size_t ReleaseUnused();
    /// At a scene change: keeps those that nothing holds now through the next one, so that the scene built behind a
    /// loading screen finds what it shares with the one before; lets go of those kept so at the last.
    void Spare();
    /// Tells every asset still kept that the scenes have changed.
    void NoteScenesChanged();

private:
    SharedRecord Make(const Type& type, const Value& fields, const std::string& key, const std::string& path);
    static uint64_t StateOf(const SharedRecord& record);

    std::map<std::string, SharedRecord, std::less<>> byKey;
    std::vector<SharedRecord> made;
    std::vector<SharedRecord> spared;
};
