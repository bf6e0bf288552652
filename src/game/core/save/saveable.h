#pragma once

#include "game/core/save/save_store.h"

/// The steps of Saveable that do not depend on the type.
namespace SaveableSteps {
SharedRecord Load(const Type& type);
void Save(Reflection record);
void Delete(const Type& type);
}  // namespace SaveableSteps

/// A small record with a save file of its own, named after its type.
///
///     struct Diary : Saveable<Diary> { DECLARE_RECORD(Diary); int32_t pages = 0; };
///     ++Diary::Data().pages;  Diary::Save();
template <class T>
class Saveable {
public:
    /// Loaded on first use. It stays the same object for the whole run, and is emptied when all data is cleared.
    static T& Data() { return *SharedData(); }
    static const std::shared_ptr<T>& SharedData() {
        if (!*data) {
            data = LoadData();
            SaveStore::Cleared->Subscribe(WholeRun(), [] { Data() = T(); });
        }
        return *data;
    }

    static void Save() { SaveableSteps::Save(Reflect(Data())); }
    static void DeleteSave() {
        Data() = T();
        SaveableSteps::Delete(TypeOf<T>());
    }
    /// Reads the file afresh; a missing or unreadable one gives an empty record.
    static std::shared_ptr<T> LoadData() { return SaveableSteps::Load(TypeOf<T>()).template As<T>(); }

private:
    static inline PerRun<std::shared_ptr<T>> data;
};
