/*
 * Keeps downloadable scenes in step with a catalogue from the backend. CheckCatalogue fetches and
 * validates an offer, UpdateCatalogue stores and adopts it, and Download then fetches a pack by
 * its digest, verifies it, caches it and adds it to the content files. At start the stored
 * catalogue is read first and the cached packs after it, because each pack is checked against its
 * catalogue entry. The adopted catalogue, the offer, the installed keys and the running download
 * share one per-run state.
 */
#include "platform/services/content_packs.h"

#include "engine/base/digest.h"
#include "engine/base/log.h"
#include "engine/data/content_files.h"
#include "engine/data/json.h"
#include "engine/data/yaml.h"
#include "engine/scene/clock.h"
#include "engine/scene/phase.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "platform/network/endpoints.h"
#include "platform/network/http.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace platform::ContentPacks {
namespace {

namespace fs = std::filesystem;

// 64 << 20 is 67,108,864 bytes, or 64 MiB; a catalogue that names a larger pack is refused whole.
constexpr int64_t MaxPackBytes = 64 << 20;
constexpr float DownloadLimitSeconds = 300;

/// One entry of a catalogue.
struct Pack {
    // Size and digest both count, so a pack whose content changes under the same key shows up as
    // an update.
    bool operator==(const Pack&) const = default;

    int64_t size = 0;
    std::string sha256;
};

using Catalogue = std::map<std::string, Pack>;

struct State {
    Catalogue catalogue;
    std::set<std::string> installed;
    /// The catalogue that the last check found, as the backend wrote it.
    std::optional<Value> offered;
    Http::RequestId download = 0;
    // Zero means that no download is running. ReadCatalogue refuses sizes of zero or less, so a
    // real download cannot be mistaken for none.
    int64_t downloadSize = 0;
};

PerRun<State> state;

fs::path CatalogueFile() { return DataFolder::Cache() / "catalogue"; }

fs::path PackFile(const std::string& key) { return DataFolder::Cache() / (key + ".pack"); }

/// Keys become file names and digests become addresses, so both are held to letters, digits and underscores.
std::string ReadPlainWord(const Value& written) {
    std::string word = written.AsText();
    // A key such as "../x" fails on its dots and slash, and so cannot lead out of the cache
    // folder. The unsigned char matters because isalnum is undefined for negative values.
    if (word.empty() || !std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
        written.Fail("a key or digest is not a plain word");
    return word;
}

Catalogue ReadCatalogue(const Value& written) {
    if (!written.IsList()) written.Fail("a catalogue is a list");
    Catalogue catalogue;
    for (const Value& entry : written.Items()) {
        const int64_t size = entry["size"].AsLong();
        if (size <= 0 || size > MaxPackBytes) entry.Fail("a pack has an impossible size");
        // When a key is listed twice, the later entry wins.
        catalogue[ReadPlainWord(entry["key"])] = {size, ReadPlainWord(entry["sha256"])};
    }
    return catalogue;
}

/// Throws unless the bytes are the scene that the catalogue promises.
Value Unpack(const std::string& key, const std::string& bytes) {
    const auto pack = state->catalogue.find(key);
    if (pack == state->catalogue.end() || Sha256Hex(bytes) != pack->second.sha256)
        throw std::runtime_error("its digest is wrong");
    return ReadYaml(bytes, Location::In(key + ".pack"));
}

void Install(const std::string& key, Value scene) {
    // A key without a shipped path gets one made from its name: "harbour" becomes
    // "scenes/harbour".
    const std::string shipped = ScenePath(key);
    ContentFiles::Add(shipped.empty() ? "scenes/" + key : shipped, std::move(scene));
    state->installed.insert(key);
}

void InstallFromCache(const std::string& key) {
    try {
        // A pack that was never downloaded has no file and is passed over; one that no longer
        // matches its digest is deleted below, so that it can be downloaded again.
        if (const auto bytes = ReadFile(PackFile(key))) Install(key, Unpack(key, *bytes));
    } catch (const std::runtime_error&) {
        ClearCache(key);
    }
}

bool InstallDownload(const std::string& key, const HttpAnswer& answer) {
    try {
        if (!answer.Succeeded())
            throw std::runtime_error(answer.Arrived() ? fmt::format("status {}", answer.status) : answer.failure);
        // Unpacking comes before writing, so bytes with a wrong digest never reach the cache. If
        // writing throws, the scene is not installed either.
        Value scene = Unpack(key, answer.body);
        WriteFile(PackFile(key), answer.body);
        Install(key, std::move(scene));
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("The content pack {} was not installed: {}", key, error.what());
        return false;
    }
}

/// Remembers a sound catalogue as the offered one.
bool TakeOffer(const HttpAnswer& answer) {
    // A failed check also forgets the earlier offer, so UpdateCatalogue cannot adopt an outdated
    // one.
    state->offered.reset();
    if (!answer.Succeeded()) return false;
    try {
        Value written = ReadJson(answer.body)["result"];
        // Called only for its exceptions; the offer is kept as written, so that it can be stored
        // unchanged.
        ReadCatalogue(written);
        state->offered = std::move(written);
    } catch (const ContentError& error) {
        Log::Warning("The content catalogue was refused: {}", error.what());
    }
    return state->offered.has_value();
}

bool AdoptOffer() {
    if (!state->offered || !DataFolder::StoreJson(CatalogueFile(), *state->offered)) return false;
    const Catalogue adopted = ReadCatalogue(*state->offered);
    // Drops packs that were removed or changed. This must come before the new catalogue is
    // assigned, because ClearCache ignores keys that the current catalogue lacks.
    for (const auto& [key, pack] : state->catalogue)
        if (!adopted.contains(key) || adopted.at(key) != pack) ClearCache(key);
    state->catalogue = adopted;
    return true;
}

int64_t BytesNeeded(const std::string& key) {
    // Zero stands both for a pack already installed and for a key outside the catalogue.
    return state->catalogue.contains(key) && !state->installed.contains(key) ? state->catalogue.at(key).size : 0;
}

ON_PHASE(Platform) {
    DataFolder::LoadJson(CatalogueFile(), [](const Value& stored) { state->catalogue = ReadCatalogue(stored); });
    for (const auto& [key, pack] : state->catalogue) InstallFromCache(key);
}

}  // namespace

void CheckCatalogue(Owner owner, std::function<void(bool, int32_t)> done) {
    Http::Send({Endpoints::Current().contentUrl + "content/catalogue"}, owner, [done](const HttpAnswer& answer) {
        const bool succeeded = TakeOffer(answer);
        // The offer is read only after success, as it is empty otherwise. The catalogue counts as
        // a whole: three changed packs still give 1.
        done(succeeded, succeeded && ReadCatalogue(*state->offered) != state->catalogue ? 1 : 0);
    });
}

void UpdateCatalogue(Owner owner, std::function<void(bool)> done) {
    // The offer is adopted during this call; only the answer waits for the next frame.
    CallNextFrame(owner, [done, succeeded = AdoptOffer()] { done(succeeded); });
}

bool HasScene(const std::string& key) { return state->catalogue.contains(key) || Scenes::Exists(key); }

void MeasureDownload(const std::string& key, Owner owner, std::function<void(int64_t)> done) {
    CallNextFrame(owner, [key, done] { done(BytesNeeded(key)); });
}

void Download(const std::string& key, Owner owner, std::function<void(bool)> done) {
    const int64_t size = BytesNeeded(key);
    // Nothing to fetch is a success for an installed or shipped scene and a failure for an unknown
    // key.
    if (size == 0) return CallNextFrame(owner, [key, done] { done(HasScene(key)); });

    HttpRequest request{.url = Endpoints::Current().contentUrl + "content/packs/" + state->catalogue.at(key).sha256,
                        .limitSeconds = DownloadLimitSeconds,
                        .maxAnswerBytes = static_cast<size_t>(size)};
    state->downloadSize = size;
    // The request belongs to the whole run, so the pack is still installed and cached when the
    // asker has gone; only the callback depends on the owner.
    state->download = Http::Send(std::move(request), WholeRun(), [key, owner, done](const HttpAnswer& answer) {
        state->downloadSize = 0;
        const bool succeeded = InstallDownload(key, answer);
        if (owner) done(succeeded);
    });
}

DownloadStatus Status() {
    // Tested first because the id of a finished download stays in the state.
    if (state->downloadSize == 0) return {};
    return {state->downloadSize,
            std::min(state->downloadSize, static_cast<int64_t>(Http::BytesReceived(state->download)))};
}

void ClearCache(const std::string& key) {
    if (!state->catalogue.contains(key)) return;
    state->installed.erase(key);
    // Receives the error instead of an exception, since the file may not exist.
    std::error_code alreadyGone;
    fs::remove(PackFile(key), alreadyGone);
}

}  // namespace platform::ContentPacks
