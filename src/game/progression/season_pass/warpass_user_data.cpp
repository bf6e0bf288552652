/*
 * Registers the pass level and the list of claimed reward ids.
 */
#include "game/progression/season_pass/warpass_user_data.h"

DEFINE_TYPE(WarpassUserData) {
    FIELD(WarpassLevel);
    FIELD(progressDatas);
}
