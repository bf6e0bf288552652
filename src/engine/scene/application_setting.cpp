/*
 * Looks up one setting, returning a static null by reference when there is no file.
 */
#include "engine/scene/application_setting.h"

#include "engine/data/content_files.h"

const Value& ApplicationSetting(std::string_view key) {
    static const Value nothing;
    const Value* settings = ContentFiles::Find("application");
    return settings ? (*settings)[key] : nothing;
}
