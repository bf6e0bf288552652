#pragma once

#include "engine/data/value.h"

/// Works out `use`, parameters, overrides, conditions and copies, leaving a list of plain nodes for the builder.
std::vector<Value> ExpandNodes(const Value& written);

/// Whether anything expanded in this run has used the template at this path, for the content check.
bool WasTemplateUsed(const std::string& path);

/// Whether a key of a node names a component, and not a setting of the node itself.
bool IsComponentKey(std::string_view key);
