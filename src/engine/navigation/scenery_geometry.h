#pragma once

#include "engine/navigation/navigation_baker.h"

class NavigationSurface;

/// The solid colliders that a surface counts as ground and obstacles; round ones stand in as their boxes.
NavigationGeometry GatherScenery(const NavigationSurface& surface);
