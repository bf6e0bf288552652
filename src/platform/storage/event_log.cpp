/*
 * Appends time-stamped JSON records to logs named by the caller, one to a line. A file error costs
 * the record and leaves a warning.
 */
#include "platform/storage/event_log.h"

#include <fstream>

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "platform/storage/data_folder.h"

namespace platform {

constexpr uintmax_t MaxFileBytes = 1 << 20;

void AppendToEventLog(const std::string& name, std::vector<Value::Member> record) {
    record.insert(record.begin(), {"time", DateTime::UtcNow().ToText()});
    try {
        const std::filesystem::path file = DataFolder::Logs() / (name + ".jsonl");
        // From 1,048,576 bytes on, the file replaces the previous ".1" one, so at most two are
        // kept for each name.
        if (exists(file) && file_size(file) >= MaxFileBytes) rename(file, file.parent_path() / (name + ".1.jsonl"));
        std::ofstream output;
        // Streams otherwise fail silently; their exception is a system_error, which the handler
        // below catches.
        output.exceptions(std::ios::failbit | std::ios::badbit);
        output.open(file, std::ios::app);
        output << WriteJson(Value::Map(std::move(record))) << std::endl;
    } catch (const std::system_error& error) {
        Log::Warning("A record for {} was lost: {}", name, error.what());
    }
}

}  // namespace platform
