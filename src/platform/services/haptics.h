#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/event.h"

/// A desktop cannot vibrate, so requests are only announced.
namespace platform::Haptics {
enum class Pattern { Pop, Peek, Nope, Vibration };

inline PerRun<Event<Pattern>> Played;
inline void Play(Pattern pattern) { Played->Raise(pattern); }
}  // namespace platform::Haptics
