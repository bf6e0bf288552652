/*
 * Registers the base types of route triggers and commands, which have no fields.
 */
#include "game/battle/units/routes/route_trigger.h"

DEFINE_TYPE(ARouteTrigger) {}

DEFINE_TYPE(Command) {}
