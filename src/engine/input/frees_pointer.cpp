/*
 * Defines the component type; its enable and disable hooks do the counting.
 */
#include "engine/input/frees_pointer.h"

DEFINE_TYPE(FreesPointer) {}
