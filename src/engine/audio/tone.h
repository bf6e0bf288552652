#pragma once

#include "engine/audio/synthesiser.h"

struct SoundLayer;

/// One sounding of a layer, at a multiple of its pitch and held for a time before it decays.
Samples RenderTone(const SoundLayer& layer, float ratio, float holdSeconds, unsigned seed);
