#include "game/ui/panels/leaderboard_ui.h"

namespace UI {
DEFINE_TYPE(LeaderboardUI) {}
}  // namespace UI
