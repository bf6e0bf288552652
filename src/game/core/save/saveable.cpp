/*
 * Runs the load, save and delete steps behind every `Saveable`, taking the type as data and using
 * its full name as the key in the save store.
 */
#include "game/core/save/saveable.h"

#include "engine/base/log.h"

namespace {

void LogRecord(Reflection record) { Log::Info("Object: {}", Dump(record).ToText()); }

}  // namespace

SharedRecord SaveableSteps::Load(const Type& type) {
    Log::Info("Loading Data of Type: {}", type.fullName);
    SharedRecord record = type.Create();
    if (!SaveStore::ReadIfSound(type.fullName, record.Reflect())) {
        Log::Info("No Data of Type: {} found. Creating default Data", type.fullName);
        // A new record replaces the one handed to the failed read, so nothing that the read may
        // have left in it survives.
        record = type.Create();
    }
    LogRecord(record.Reflect());
    return record;
}

void SaveableSteps::Save(Reflection record) {
    Log::Info("Saved data of Type: {}", record.type->fullName);
    LogRecord(record);
    SaveStore::Write(record.type->fullName, record);
}

void SaveableSteps::Delete(const Type& type) {
    Log::Info("Deleted data of Type: {}", type.fullName);
    SaveStore::Delete(type.fullName);
}
