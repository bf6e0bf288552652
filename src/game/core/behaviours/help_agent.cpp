/*
 * Registers a component type with no fields or behaviour of its own.
 */
#include "game/core/behaviours/help_agent.h"

DEFINE_TYPE(HelpAgent) {}
