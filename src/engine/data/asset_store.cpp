/*
 * Turns documents, and values that fields write in place, into assets, and lets go of them once
 * they are unused. Load finds the full path, DeclaredType the type, Flatten the final fields, and
 * Make creates the asset and reads it; Read goes through Load for a path and otherwise makes the
 * asset from the value itself. The store holds each asset in `made`, those that can be found again
 * in `byKey` too, and some for a while in `spared`. Spare and ReleaseUnused judge use by reference
 * counts, so another reference kept by the store would have to be counted in both.
 */
#include "engine/data/asset_store.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/data/content_files.h"
#include "engine/data/content_reader.h"
#include "engine/data/parameters.h"

namespace {
// Stands in for a record of visited documents: depths 0 to 16 pass, so a chain of 17 extensions is
// allowed and a ring fails at the next one.
constexpr int DeepestExtension = 16;

PerRun<AssetStore> store;

/// The path as it stands in the content, given one that may leave out the type's folder; empty when there is none.
std::string FullPath(std::string_view path, const Type* type) {
    // The type's folder is tried first, so a short path found there wins over the same path from
    // the top. With the folder "Levels", "A" means "Levels/A" if that exists, and otherwise "A".
    if (type && !type->folder.empty()) {
        std::string inFolder = fmt::format("{}/{}", type->folder, path);
        if (ContentFiles::Find(inFolder)) return inFolder;
    }
    return ContentFiles::Find(path) ? std::string(path) : "";
}

const Type* TypeOfFolder(std::string_view path) {
    for (const Type* type : Type::All()) {
        // A type with the same folder as its base is passed over, so a folder implies the type
        // that introduced it and not one derived from that.
        const bool declaresIt = !type->folder.empty() && type->base->folder != type->folder;
        // The added slash keeps "Levels" from matching "LevelsOld/A".
        if (declaresIt && path.starts_with(type->folder + "/")) return type;
    }
    return nullptr;
}

std::string ExtendedPath(const Value& extends, const Type* type, int depth) {
    if (depth > DeepestExtension) extends.Fail(extends.ToText() + " extends itself");
    std::string path = FullPath(ContentFiles::ReadPath(extends), type);
    if (path.empty()) extends.Fail("no asset " + extends.ToText());
    return path;
}

/// Follows `is`, `extends` and the folder to a document's type.
const Type* DeclaredType(const Value& document, std::string_view path, const Type* expected, int depth = 0) {
    // The nearest `is` along the chain of extensions decides. Without one, the folder of the
    // furthest base that implies a type does, and failing that the type expected by the caller.
    if (const Value* name = document.Find("is")) return &ContentReader::NamedType(*name, TypeOf<Asset>());
    if (const Type* implied = TypeOfFolder(path)) expected = implied;
    const Value* extends = document.Find("extends");
    // A path with "$" in it still waits for a parameter, so it cannot be followed yet.
    if (!extends || Contains(extends->AsText(), "$")) return expected;
    const std::string basePath = ExtendedPath(*extends, expected, depth);
    return DeclaredType(*ContentFiles::Find(basePath), basePath, expected, depth + 1);
}

/// Fills in a document's parameters and lays it over what it extends.
Value Flatten(Value document, Value given, const Type& type, Location usedAt, int depth = 0) {
    if (!document.IsMap()) return document;
    // Parameters are filled in before `extends` and `with` are taken out, so both of these may use
    // them.
    if (const Value declared = document.Take("params"); !declared.IsNull()) {
        document = Parameters::Declare(declared, given, usedAt).Substitute(document);
    }
    document.Take("is");
    const Value extends = document.Take("extends");
    if (extends.IsNull()) {
        Parameters::RefuseUnknown(given, "the asset");
        return document;
    }
    Value with = document.Take("with");
    // What the user of this document gave is set over its own `with`, and both go on to the base
    // as its parameters. Only the end of the chain refuses names that are left over.
    for (auto& [name, value] : given.EditMembers()) with.Set(name, std::move(value));
    const Value& base = *ContentFiles::Find(ExtendedPath(extends, &type, depth));
    Value flat = Flatten(base, std::move(with), type, extends.where, depth + 1);
    flat.Merge(std::move(document));
    return flat;
}
}  // namespace

AssetStore& AssetStore::Instance() { return *store; }

AssetStore::~AssetStore() {
    // Assets may point at each other in a ring.
    for (const SharedRecord& asset : made) {
        // Emptying the fields cuts such rings, which would otherwise keep themselves alive. `made`
        // still holds every asset during the loop, so none is destroyed halfway through it.
        for (const Field& field : asset.type->fields) {
            if (!field.shape->IsScalar()) field.In(asset.Reflect()).Reset();
        }
    }
}

const Type* AssetStore::TypeOfDocument(const std::string& path) {
    const Value* document = ContentFiles::Find(path);
    return document ? DeclaredType(*document, path, nullptr) : nullptr;
}

SharedRecord AssetStore::Load(std::string_view shortPath, const Type& wanted) {
    const std::string path = FullPath(shortPath, &wanted);
    if (path.empty()) return {};
    if (const auto known = byKey.find(path); known != byKey.end()) {
        // An asset of another type counts as not found here; Read turns that into an error.
        return known->second.type->IsA(wanted) ? known->second : SharedRecord{};
    }
    const Value& document = *ContentFiles::Find(path);
    const Type& type = *DeclaredType(document, path, &wanted);
    return type.IsA(wanted) ? Make(type, Flatten(document, {}, type, document.where), path, path) : SharedRecord{};
}

SharedRecord AssetStore::Read(const Value& original, const Type& wanted) {
    Value written = wanted.shorthand && original.IsText() ? wanted.shorthand(original) : original;
    // A shorthand may build a new value, so the place of the original is put back for error
    // messages.
    written.where = original.where;
    if (written.IsText()) {
        SharedRecord asset = Load(ContentFiles::ReadPath(written), wanted);
        if (!asset.pointer) written.Fail(fmt::format("no {} at {}", wanted.name, written.ToText()));
        return asset;
    }
    const Type& type = *DeclaredType(written, "", &wanted);
    if (!type.IsA(wanted)) written.Fail(fmt::format("a {} is no {}", type.name, wanted.name));
    // Equal values of such a type get equal keys and share one asset. An empty key is never stored
    // in `byKey`, so the lookup then finds nothing and a new asset is made.
    const std::string key = type.sharedWhenEqual ? type.fullName + written.ToText() : "";
    if (const auto known = byKey.find(key); known != byKey.end()) return known->second;
    return Make(type, Flatten(written, {}, type, written.where), key, "");
}

namespace {
Asset& AssetIn(const SharedRecord& record) {
    return *static_cast<Asset*>(record.type->Upcast(record.pointer.get(), TypeOf<Asset>()));
}
}  // namespace

void AssetStore::Spare() {
    const std::vector<SharedRecord> before = std::exchange(spared, {});
    for (const SharedRecord& record : made) {
        Asset& asset = AssetIn(record);
        const auto known = asset.storeKey.empty() ? byKey.end() : byKey.find(asset.storeKey);
        const bool isKnown = known != byKey.end() && known->second.pointer == record.pointer;
        // Takes off the store's own references: one in `made`, one in `byKey` if known, and one in
        // `before` if it was spared last time. An unused known asset has a count of 2, and 2 - 1 -
        // 1 - 0 leaves 0 holders.
        const long holders = record.pointer.use_count() - 1 - static_cast<long>(isKnown) - asset.isSpared;
        // One that was already spared is not spared twice in a row, so it can go at the next
        // release.
        if (holders == 0 && !asset.isSpared) spared.push_back(record);
    }
    for (const SharedRecord& record : before) AssetIn(record).isSpared = false;
    for (const SharedRecord& record : spared) AssetIn(record).isSpared = true;
}

size_t AssetStore::ReleaseUnused() {
    size_t released = 0;
    for (std::vector<SharedRecord> going;; going.clear()) {
        size_t kept = 0;
        for (size_t i = 0; i < made.size(); ++i) {
            const SharedRecord& record = made[i];
            const Asset& asset = AssetIn(record);
            const auto known = asset.storeKey.empty() ? byKey.end() : byKey.find(asset.storeKey);
            // The pointers are compared because a failed load stays in `made` after its key is
            // erased, and a later load may have taken that key. Its entry must not be erased on
            // behalf of the old one.
            const bool isKnown = known != byKey.end() && known->second.pointer == record.pointer;
            // A spared asset has one more reference than this and so stays. Assets that hold each
            // other in a ring also stay, until the store itself goes.
            if (record.pointer.use_count() > 1 + static_cast<long>(isKnown)) {
                // Moves the kept ones down over the gaps in their old order; the resize below cuts
                // off the emptied end.
                if (kept != i) made[kept] = std::move(made[i]);
                ++kept;
                continue;
            }
            if (isKnown) byKey.erase(known);
            // One written in place without a key can never be asked for again.
            if (checksReleases && isKnown && StateOf(record) != asset.loadedState) {
                Log::Error(
                    fmt::format("{}: the {} {} was changed after its load and then let go, which loses the change",
                                asset.origin.ToText(), record.type->name, asset.assetPath));
            }
            going.push_back(std::move(made[i]));
        }
        made.resize(kept);
        if (going.empty()) return released;
        // Letting these go may leave others that only they held for the next round.
        released += going.size();
    }
}

uint64_t AssetStore::StateOf(const SharedRecord& record) { return StableHash(Dump(record.Reflect()).ToText()); }

void AssetStore::NoteScenesChanged() {
    for (const SharedRecord& record : made) {
        AssetIn(record).OnScenesChanged();
    }
}

SharedRecord AssetStore::Make(const Type& type, const Value& fields, const std::string& key, const std::string& path) {
    SharedRecord record = type.Create();
    if (!record.pointer) fields.Fail(fmt::format("say with `is` which kind of {} this is", type.name));
    Asset& asset = *record.As<Asset>();
    asset.assetPath = path;
    asset.storeKey = key;
    asset.assetName = ContentFiles::NameIn(path);
    asset.origin = fields.where;
    asset.contentHash = StableHash(fields.ToText());

    // It is known before its fields are read, since they may lead back to it.
    if (!key.empty()) byKey[key] = record;
    made.push_back(record);
    try {
        ContentReader().ReadFields(record.Reflect(), fields);
        asset.OnLoaded();
        if (checksReleases) asset.loadedState = StateOf(record);
    } catch (...) {
        // Without this, the next load would find the half-read asset under its key instead of
        // trying again.
        byKey.erase(key);
        throw;
    }
    return record;
}
