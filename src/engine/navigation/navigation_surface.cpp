/*
 * Makes an enabled surface the crowd's current one, has the crowd map it at start, and on disable
 * withdraws it only if no other surface has taken its place.
 */
#include "engine/navigation/navigation_surface.h"

#include "engine/navigation/crowd.h"

DEFINE_TYPE(NavigationSurface) {
    type.CreationOrder(-1000);
    type.StartOrder(-1000);
    FIELD(size);
    FIELD(layers);
    FIELD(lowestGround);
}

void NavigationSurface::OnEnable() { Crowd::Current->SetSurface(this); }

// Baking now keeps the pause out of the battle.
void NavigationSurface::OnStart() { Crowd::Current->Map(); }

void NavigationSurface::OnDisable() {
    if (Crowd::Current->Surface() == this) Crowd::Current->SetSurface({});
}
