/*
 * Requires the object that SetMarked switches without a null check.
 */
#include "game/ui/rewards/enabled_box_field.h"

DEFINE_TYPE(EnabledBoxField) { FIELD(enabledObject).Required(); }
