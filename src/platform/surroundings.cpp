/*
 * Current prefers the living LastingSurroundings, which registers itself here on construction and
 * withdraws on destruction, over this run's own.
 */
#include "platform/surroundings.h"

#include "engine/base/per_run.h"

namespace platform {
namespace {

Surroundings* lasting = nullptr;
PerRun<Surroundings> ofThisRun;

}  // namespace

Surroundings& Surroundings::Current() { return lasting ? *lasting : *ofThisRun; }

LastingSurroundings::LastingSurroundings() { lasting = this; }

LastingSurroundings::~LastingSurroundings() { lasting = nullptr; }

}  // namespace platform
