#include "game/progression/tutorials/tutorial_controller.h"

DEFINE_TYPE(TutorialController) {}
