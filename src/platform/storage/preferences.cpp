/*
 * Answers reads from a map in memory and writes the whole map to its file on a change. Setters
 * meet in Set, which skips a write that would alter nothing; typed getters meet in Find, which
 * turns a missing key or another kind into the fallback.
 */
#include "platform/storage/preferences.h"

#include "engine/base/per_run.h"
#include "engine/data/json.h"
#include "platform/storage/data_folder.h"

namespace platform::Preferences {
namespace {

/// The preferences file and what it holds.
struct Store {
    // The members below are initialized before this body runs, so the path is ready and loaded
    // values replace the empty map.
    Store() {
        DataFolder::LoadJson(file, [this](const Value& stored) { values = Value::Map(stored.Members()); });
    }

    // While the last result is false, Set does not skip equal values, so setting the same one
    // again retries the write.
    void Save() { upToDate = DataFolder::StoreJson(file, values); }

    std::filesystem::path file = DataFolder::Root() / "preferences";
    Value values = Value::Map();
    bool upToDate = true;
};

PerRun<Store> store;

// Kinds must match exactly: a value kept as Integer gives GetFloat its fallback.
const Value* Find(std::string_view key, Value::Kind kind) {
    const Value* value = store->values.Find(key);
    return value && value->GetKind() == kind ? value : nullptr;
}

void Set(std::string_view key, Value value) {
    if (store->upToDate && WriteJson(store->values[key]) == WriteJson(value)) return;
    store->values.Set(key, std::move(value));
    store->Save();
}

}  // namespace

bool Has(std::string_view key) { return store->values.Find(key) != nullptr; }

std::string GetString(std::string_view key, std::string_view fallback) {
    const Value* value = Find(key, Value::Kind::Text);
    return value ? value->AsText() : std::string(fallback);
}

int32_t GetInt(std::string_view key, int32_t fallback) {
    const Value* value = Find(key, Value::Kind::Integer);
    return value ? static_cast<int32_t>(value->AsLong()) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Value* value = Find(key, Value::Kind::Number);
    return value ? value->AsFloat() : fallback;
}

void SetString(std::string_view key, std::string_view value) { Set(key, value); }

void SetInt(std::string_view key, int32_t value) { Set(key, value); }

// A double holds every float exactly.
void SetFloat(std::string_view key, float value) { Set(key, double{value}); }

void Delete(std::string_view key) {
    // A null from Take leaves the file alone.
    if (!store->values.Take(key).IsNull()) store->Save();
}

void DeleteAll() {
    store->values = Value::Map();
    store->Save();
}

}  // namespace platform::Preferences
