#include "game/progression/tutorials/beach_tutorial_controller.h"

DEFINE_TYPE(BeachTutorialController) {}
