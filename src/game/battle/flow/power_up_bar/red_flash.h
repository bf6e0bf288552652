#pragma once

#include "engine/animation/tween.h"

class Text;

/// Turns a text red and then white, as each tick of a power-up's countdown does.
Tween FlashRed(Ref<Text> text);
