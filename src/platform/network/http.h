#pragma once

#include <functional>

#include "engine/data/object.h"
#include "platform/network/http_message.h"

/// Requests that no frame waits for, except on a stepped clock, where each is answered by the next frame.
namespace platform::Http {
using RequestId = uint64_t;

/// The callback runs once, in a later frame, in the order in which answers complete. The request outlives its owner.
RequestId Send(HttpRequest request, Owner owner, std::function<void(const HttpAnswer&)> callback);
size_t BytesReceived(RequestId id);
/// On a stepped clock, how long frames have waited for answers this run, which on a real clock they would not.
double SecondsAwaited();
}  // namespace platform::Http
