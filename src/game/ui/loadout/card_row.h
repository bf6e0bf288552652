#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/scene_node.h"

namespace UI::MainScreen::Armory {

/// Slides the row that holds `card` until that card is in the middle: briskly after a listing, slowly on a step.
void SetPositionToChosenCard(Ref<SceneNode> card, bool goToCurrent);

/// The same once a new listing has been laid out.
Routine SetInitialPositionToChosenCard(Ref<SceneNode> card);

}  // namespace UI::MainScreen::Armory
