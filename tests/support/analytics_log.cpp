/*
 * Reads the analytics logs back from the data folder, one JSON value a line, for tests to examine.
 */
#include "support/analytics_log.h"

#include <fstream>

#include "engine/data/json.h"
#include "platform/storage/data_folder.h"

std::vector<Value> AnalyticsSink(const std::string& name) {
    std::vector<Value> records;
    // A log that does not exist leaves the stream failed, so the result is empty.
    std::ifstream file(platform::DataFolder::Logs() / (name + ".jsonl"));
    for (std::string line; std::getline(file, line);) records.push_back(ReadJson(line));
    return records;
}

std::vector<Value> AnalyticsNamed(const std::string& sink, std::string_view key, std::string_view name) {
    std::vector<Value> found;
    for (const Value& record : AnalyticsSink(sink))
        if (record[key].AsText() == name) found.push_back(record);
    return found;
}
