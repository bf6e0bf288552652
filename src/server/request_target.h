#pragma once

#include <string_view>

#include "server/api.h"

namespace server {

/// Fills the path and query of `request` from a request line's target, such as "/a%20b?name=Ann+Lee", undoing its
/// escapes; a plus is a space only in the query, the first of two equal names holds, and a broken escape stays as it
/// came.
void ReadTarget(std::string_view target, Request& request);

}  // namespace server
