#pragma once

#include "game/ui/armory/armory_names.h"

namespace UI::MainScreen::Armory {

/// Replaces the children of `spot` with an inert copy of the gun, which turns about its middle and, at the spot's
/// scale of 1, fills the picture of a level camera.
void ShowWeaponPreview(const WeaponItem& weapon, Ref<SceneNode> spot, const Camera& camera);

/// Replaces the children of `spot` with a copy of the model, on the layer that the spot's camera films.
Ref<SceneNode> ShowPreview(const Template& model, Ref<SceneNode> spot);

}  // namespace UI::MainScreen::Armory
