#pragma once

#include <vector>

class SoundClip;

/// Mono samples between -1 and 1.
using Samples = std::vector<float>;

constexpr int SoundSampleRate = 32000;

/// Turns a clip's recipe into samples; the same recipe always gives the same samples.
Samples Synthesise(const SoundClip& clip);
