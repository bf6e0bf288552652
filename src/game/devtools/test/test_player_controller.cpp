#include "game/devtools/test/test_player_controller.h"

namespace Player {

DEFINE_TYPE(TestPlayerController) {}

}  // namespace Player
