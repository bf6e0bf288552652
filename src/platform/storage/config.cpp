/*
 * Looks a setting up in the content's configuration at each call, and throws when there is no
 * configuration.
 */
#include "platform/storage/config.h"

#include "engine/data/content_files.h"
#include "engine/data/settings.h"

std::string platform::Config::Get(std::string_view name) {
    const Value* configuration = ContentFiles::Find("config");
    if (!configuration) throw std::runtime_error("The content has no config.yaml.");
    return ReadSetting(*configuration, name);
}
