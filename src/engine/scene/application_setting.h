#pragma once

#include "engine/data/value.h"

/// One key of content/application.yaml; null when the content has no such file or key.
const Value& ApplicationSetting(std::string_view key);
